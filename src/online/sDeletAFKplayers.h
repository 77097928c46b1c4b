#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The developers' cleanup of inactive accounts: walks the month lists of active players backwards from
// eight months before the current server month and deletes every account listed there (its month
// entry, player record, egg record and e-mail record), one account a second and one month every 10 s,
// until a month lists fewer than two names. An account that also stands in a later month list has
// played since and is kept. The services take the deletions only from a Developer.
class sDeletAFKplayers : public Component {
 public:
  int M = 0;                  // the reference month: eight months after the walk month, 1 to 12
  int Y = 0;                  // the year of the walk month
  std::string urlDate;        // the walk month, "2023-7"
  std::string url;            // the walk month's node
  int AccHasBeenDeleted = 0;  // in the current month
  int TotalAccDeleted = 0;    // since the component was made

  // Set in the scene.
  GameObject* DeveloperManageGameButt = nullptr;  // opens the tools
  Slider* AccountsSlider = nullptr;
  Text* TxAccToDlete = nullptr;
  Text* TxDate = nullptr;
  Text* TxTotalAccDeleted = nullptr;
  std::array<Text*, 7> p{};  // p1 to p7: the last seven names deleted, p1 the newest

  // Checks the role at start and every frame: a session may become a Developer's after the scene starts.
  void Start() override { ShowDeveloperManageGameButt(); }
  void Update() override { ShowDeveloperManageGameButt(); }

  // Shows the tools' button to a Developer (the player's role, or the session's on the services);
  // never hides it.
  void ShowDeveloperManageGameButt();
  void DeleteAFKaccounts();
  void NextMounth();
  Routine ManageAccountsToDelete();

  // The walk month of a reference month.
  static int WalkMonth(int referenceMonth) {
    return referenceMonth > 8 ? referenceMonth - 8 : referenceMonth + 4;
  }

 private:
  struct Month {
    int year;
    int month;
    int Index() const { return year * 12 + month - 1; }
    static Month Of(int index) { return {index / 12, index % 12 + 1}; }
  };

  void SetWalkMonth();
  void ShowMonth(std::size_t names);
  void ShowDeleted(const std::string& name, std::size_t names);
  void StepBack();
  // The later months whose lists this walk has not kept: the current month always, since players
  // enter it while the walk runs.
  std::vector<Month> LaterMonthsToRead(Month walk) const;
  bool StandsLater(Month walk, const std::string& name) const;
  void DeleteAccount(Month walk, const std::string& name, const std::string& emailPath);

  std::map<int, std::set<std::string>> monthNames_;  // month lists read by this walk, by month index
};

}  // namespace hatchery
