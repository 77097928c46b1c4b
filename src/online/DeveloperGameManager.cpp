/*
 * Loads one player record into input fields and puts it back after editing. FindPlayer asks the
 * database, Found keeps the reply with its path, and writeData fills the fields; SaveNewData later
 * merges the fields into the kept record. The path links the two halves: while it is empty, saving
 * does nothing.
 */
#include "online/DeveloperGameManager.h"

#include <exception>

#include "core/VarCntrl.h"
#include "online/AccountPassword.h"
#include "online/CloudDatabase.h"
#include "online/CloudPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneRefs.h"
#include "platform/text/NumberText.h"

namespace hatchery {

void DeveloperGameManager::FindPlayer() {
  const std::string search = RequireField(inputFindPlayerName, "inputFindPlayerName").text;
  if (search.empty() || search.find(' ') != std::string::npos) return;
  const std::string path = CloudPaths::Player(search);
  // The reply arrives later, so the callback is tied to this component's lifetime and carries its
  // own copy of the path.
  auto found =
      lifetime_.Guard([this, path](std::optional<PlayerData> record) { Found(path, std::move(record)); });
  if (CloudDatabase().Get<PlayerData>(path, std::move(found)) == 0) Log::Info("Error:Geting Data");
}

void DeveloperGameManager::Found(const std::string& path, std::optional<PlayerData> record) {
  Log::Info("Reponse: PlayerData");
  // Cleared before the reply is looked at, so a failed search also blocks a save of the record
  // found earlier.
  foundPath_.clear();
  if (!record) return;
  playerData2 = std::move(*record);
  // A record without a name counts as not found: it is kept, but with no path it cannot be saved.
  if (playerData2.AplayerName.empty()) return;
  foundPath_ = path;
  writeData();
}

void DeveloperGameManager::writeData() {
  try {
    RequireField(Name, "Name").SetText(playerData2.AplayerName);
    RequireField(Password, "Password").SetText("");
    RequireField(Email, "Email").SetText(playerData2.AplayerEmail);
    RequireField(Role, "Role").SetText(playerData2.AplayerRole);
    RequireField(Level, "Level").SetText(std::to_string(playerData2.lvl));
    RequireField(EXP, "EXP").SetText(NumberText::General(playerData2.AEXP));
    RequireField(Coins, "Coins").SetText(NumberText::General(playerData2.coins));
    RequireField(Gems, "Gems").SetText(NumberText::General(playerData2.gems));
    // Comes last, so it is reached only when the fields above have been filled.
    RequireField(SaveBtt, "SaveBtt").SetActive(true);
  } catch (const std::exception&) {
    Log::Info("Error:Writing Data");
  }
}

// The record goes back to the node it came from, whatever the search field holds by now: a search
// typed after the last find must not make one player's record overwrite another's.
void DeveloperGameManager::SaveNewData() {
  if (foundPath_.empty()) return;
  const std::string name = RequireField(Name, "Name").text;
  InputField& password = RequireField(Password, "Password");
  const std::string email = RequireField(Email, "Email").text;
  const std::string role = RequireField(Role, "Role").text;
  const std::optional<float> coins = NumberText::ParseFloat(RequireField(Coins, "Coins").text);
  const std::optional<float> exp = NumberText::ParseFloat(RequireField(EXP, "EXP").text);
  const std::optional<float> gems = NumberText::ParseFloat(RequireField(Gems, "Gems").text);
  const std::optional<int> level = NumberText::ParseInt(RequireField(Level, "Level").text);
  // All four numbers must parse before the record is touched; one that does not drops the whole
  // save.
  if (!coins || !exp || !gems || !level) return;
  if (!password.text.empty()) {
    // Hashing comes before the assignments below, so a failure leaves the kept record as it was.
    std::optional<std::string> hash = AccountPassword::Hash(password.text);
    if (!hash) {
      Log::Warning("record editor: the password could not be hashed; nothing sent");
      return;
    }
    playerData2.AplayerPassword = std::move(*hash);
    password.SetText("");  // the clear password is kept nowhere, not even in the field
  }
  // Only the edited values are replaced; the rest of the record goes back as it was read.
  playerData2.AplayerName = name;
  playerData2.AplayerEmail = email;
  playerData2.AplayerRole = role;
  playerData2.lvl = *level;
  playerData2.AEXP = *exp;
  playerData2.coins = *coins;
  playerData2.gems = *gems;
  Log::Info("Dev Post To Data Base Gems:" + NumberText::General(VarCntrl::Gems));
  CloudDatabase().Put(foundPath_, playerData2);
}

}  // namespace hatchery
