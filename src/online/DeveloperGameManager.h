#pragma once
#include <string>

#include "online/PlayerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Lifetime.h"
#include "platform/ui/InputField.h"

namespace hatchery {

// The developers' record editor: finds a player's record by name, shows eight of its values and writes
// the record back with the values as edited. The services take the write only from a Developer.
class DeveloperGameManager : public Component {
 public:
  // Set in the scene.
  InputField* inputFindPlayerName = nullptr;
  InputField* Name = nullptr;
  InputField* Password = nullptr;  // shown empty: the record holds only the hash
  InputField* Email = nullptr;
  InputField* Role = nullptr;
  InputField* Level = nullptr;
  InputField* EXP = nullptr;
  InputField* Coins = nullptr;
  InputField* Gems = nullptr;
  GameObject* SaveBtt = nullptr;  // shown once a search has found a record

  void FindPlayer();
  void writeData();
  // Writes the record back to the node it was read from; an empty password keeps the stored hash.
  void SaveNewData();

 private:
  void Found(const std::string& path, std::optional<PlayerData> record);

  PlayerData playerData2;  // the record being edited
  std::string foundPath_;  // its node; empty when the last search found no record
  Lifetime lifetime_;
};

}  // namespace hatchery
