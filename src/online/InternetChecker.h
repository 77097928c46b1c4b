#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

namespace hatchery {

// Tells the player when the game's servers cannot be reached and when a newer version is published,
// by asking the version script again and again: any reply counts as online, and the reply of one of
// the requests is the newest version. Two cycles of probes and verdicts run side by side, 3 s apart;
// while offline each cycle decides every 6 s, with two extra probes between.
class InternetChecker : public Component {
 public:
  std::string urlGameVersion;   // the setting urlGameVersion
  std::string Internet;         // the main probe's first reply; emptied when a main probe starts
  std::string LastGameVersion;  // the main probe's second reply: the newest version
  std::string Internet2;        // the extra probes' replies
  std::string Internet3;
  int checkTime = 10;  // 10 while online, 2 while offline

  // Set in the scene.
  GameObject* noInterntPanelLogin = nullptr;  // the offline panel
  GameObject* NewVersionAvailable = nullptr;  // the new-version notice
  Text* txNewVersion = nullptr;
  Text* TxCurrentVersion = nullptr;

  InternetChecker();
  void Start() override;

  Routine CheckInternet();
  Routine CheckInternet2();
  Routine CheckInternet3();
  void CallerCheckInternet2() { StartCoroutine(CheckInternet2()); }
  void CallerCheckInternet3() { StartCoroutine(CheckInternet3()); }
  // The verdict, then the next main probe.
  void EverySeconde();
  // Opens the game's store page (the setting StorePageUrl).
  void OpenUpdateUrl();

 private:
  void ShowNewVersion();
};

}  // namespace hatchery
