/*
 * Walks backwards through the monthly lists of active players and deletes accounts that do not
 * turn up in any later month. DeleteAFKaccounts sets M and Y from the date, SetWalkMonth turns
 * them into the list's address, and the ManageAccountsToDelete coroutine works through that list.
 * It then steps back and has NextMounth start the next run ten seconds later, until a list is
 * missing or malformed, does not answer or holds fewer than two names. monthNames_ carries the
 * names still standing from run to run, so months must be taken newest first.
 */
#include "online/sDeletAFKplayers.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "online/CloudDatabase.h"
#include "online/CloudPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneRefs.h"
#include "platform/text/LowerCase.h"
#include "platform/web/Session.h"
#include "platform/web/WebGet.h"

namespace hatchery {
namespace {

// A month list that does not answer is read again after a pause, this many times in all.
constexpr int kReadAttempts = 10;
constexpr float kReadPause = 1.0f;

// With exceptions off, bad or empty text gives a discarded value, which fails the is_object checks
// of the callers instead of throwing inside the coroutine.
nlohmann::ordered_json ParseJson(const std::string& text) {
  return nlohmann::ordered_json::parse(text, nullptr, false);
}

// The names of a month list in the reply's order; none for a missing month or anything that is not an
// object of active-player entries.
std::optional<std::vector<std::string>> MonthListNames(const std::string& text) {
  const nlohmann::ordered_json json = ParseJson(text);
  if (!json.is_object()) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& [name, entry] : json.items()) {
    if (!entry.is_object()) return std::nullopt;
    names.push_back(name);
  }
  return names;
}

// More lenient than MonthListNames: a missing month gives an empty set, which still counts as
// read.
std::set<std::string> MemberNames(const std::string& text) {
  std::set<std::string> names;
  const nlohmann::ordered_json json = ParseJson(text);
  if (json.is_object())
    for (const auto& [name, entry] : json.items()) names.insert(name);
  return names;
}

std::string TextField(const std::string& record, const char* key) {
  const nlohmann::ordered_json json = ParseJson(record);
  if (!json.is_object()) return "";
  const auto found = json.find(key);
  return found != json.end() && found->is_string() ? found->get<std::string>() : "";
}

void Keep(const std::string& name, const char* why) { Log::Info("Kept: " + name + " (" + why + ")"); }

std::string MonthText(int year, int month) { return std::to_string(year) + "-" + std::to_string(month); }

WebGet DatabaseGet(const std::string& path) {
  RestClient& database = CloudDatabase();
  return WebGet(database.Url(path), database.Headers());
}

}  // namespace

void sDeletAFKplayers::ShowDeveloperManageGameButt() {
  const Session* session = Session::Existing();
  if (VarCntrl::PlayerRole == "Developer" || (session && session->IsDeveloper()))
    RequireField(DeveloperManageGameButt, "DeveloperManageGameButt").SetActive(true);
}

void sDeletAFKplayers::DeleteAFKaccounts() {
  // Month 0 means there is no date yet, so no walk can be placed.
  if (GetCurrentTime::M == 0) return;
  M = GetCurrentTime::M;
  // Y is the year of the walked month, not of M: M 9 in 2024 gives 2024, M 8 gives 2023. StepBack
  // keeps to the same boundary.
  Y = M > 8 ? GetCurrentTime::Y : GetCurrentTime::Y - 1;
  SetWalkMonth();
  StartCoroutine(ManageAccountsToDelete());
}

void sDeletAFKplayers::NextMounth() {
  Log::Info("MMMMMMMMM " + std::to_string(M));
  SetWalkMonth();
  StartCoroutine(ManageAccountsToDelete());
}

void sDeletAFKplayers::SetWalkMonth() {
  urlDate = MonthText(Y, WalkMonth(M));
  url = CloudDatabase().Url(CloudPaths::ActiveMonth(Y, WalkMonth(M)));
}

void sDeletAFKplayers::StepBack() {
  Log::Info(Y == GetCurrentTime::Y ? "case 1." : "case 2.");
  // M moves first because the year test looks at the new month. From M 9, Y 2024 the step gives M
  // 8, Y 2023; from M 1 it gives M 12 and leaves Y alone.
  M = M == 1 ? 12 : M - 1;
  if (M == 8) Y -= 1;
}

std::vector<sDeletAFKplayers::Month> sDeletAFKplayers::LaterMonthsToRead(Month walk) const {
  std::vector<Month> months;
  const int now = Month{GetCurrentTime::Y, GetCurrentTime::M}.Index();
  // Both ends are left out: with the walk at index 5 and now at 9, the candidates are 6, 7 and 8.
  // The current month is checked account by account instead.
  for (int index = walk.Index() + 1; index < now; ++index)
    if (!monthNames_.contains(index)) months.push_back(Month::Of(index));
  return months;
}

bool sDeletAFKplayers::StandsLater(Month walk, const std::string& name) const {
  // upper_bound starts past the walked month itself, whose list naturally holds the name.
  for (auto later = monthNames_.upper_bound(walk.Index()); later != monthNames_.end(); ++later)
    if (later->second.contains(name)) return true;
  return false;
}

void sDeletAFKplayers::ShowMonth(std::size_t names) {
  const std::string n = std::to_string(names);
  Slider& slider = RequireField(AccountsSlider, "AccountsSlider");
  slider.maxValue = static_cast<float>(names);
  RequireField(TxAccToDlete, "TxAccToDlete").text = "0 / " + n;
  RequireField(TxDate, "TxDate").text = urlDate;
  Log::Info("Length: " + n);
  Log::Info("M: " + std::to_string(M) + "Y: " + std::to_string(Y));
}

void sDeletAFKplayers::DeleteAccount(Month walk, const std::string& name, const std::string& emailPath) {
  RestClient& database = CloudDatabase();
  database.Delete(CloudPaths::ActivePlayerOfKey(walk.year, walk.month, name));
  database.Delete(CloudPaths::PlayerOfKey(name));
  database.Delete(CloudPaths::EggsOfKey(name));
  if (!emailPath.empty()) database.Delete(emailPath);
}

void sDeletAFKplayers::ShowDeleted(const std::string& name, std::size_t names) {
  AccHasBeenDeleted += 1;
  TotalAccDeleted += 1;
  Slider& slider = RequireField(AccountsSlider, "AccountsSlider");
  slider.maxValue = static_cast<float>(names);
  slider.SetValue(static_cast<float>(AccHasBeenDeleted));
  RequireField(TxAccToDlete, "TxAccToDlete").text =
      std::to_string(AccHasBeenDeleted) + " / " + std::to_string(names);
  RequireField(TxTotalAccDeleted, "TxTotalAccDeleted").text =
      "TOTAL: " + std::to_string(TotalAccDeleted) + " Account";
  // Runs from the last line up so that no name is overwritten before it has moved: A, B, C becomes
  // A, A, B, and the new name then replaces the first A.
  for (std::size_t k = p.size() - 1; k > 0; --k)
    RequireField(p[k], "p" + std::to_string(k + 1)).text =
        RequireField(p[k - 1], "p" + std::to_string(k)).text;
  RequireField(p[0], "p1").text = name;
  Log::Info(name);
  Log::Info("Deleting: " + urlDate);
}

// One month: its list (read again after a pause while it does not answer), the later months' lists
// this walk has not read yet, then each account in turn, a second apart. An account is deleted only
// when it stands in no later month, has no entry in the current month and its records answered; its
// e-mail record only when that record names the account.
Routine sDeletAFKplayers::ManageAccountsToDelete() {
  const Month walk{Y, WalkMonth(M)};
  std::vector<Month> reads{walk};
  std::vector<std::string> names;
  // Goes by index because the first pass appends the later months to reads, which may move its
  // storage.
  for (std::size_t r = 0; r < reads.size(); ++r) {
    const bool own = r == 0;
    std::string text;
    for (int attempt = 1;; ++attempt) {
      WebGet read = own ? WebGet(url, CloudDatabase().Headers())
                        : DatabaseGet(CloudPaths::ActiveMonth(reads[r].year, reads[r].month));
      text = co_await read;
      if (own) {
        AccHasBeenDeleted = 0;
        Log::Info(text);
      }
      if (!text.empty()) break;
      // Ten attempts have nine pauses between them. Giving up ends the whole walk, since an unread
      // later month could hide an active player.
      if (attempt == kReadAttempts) {
        Log::Warning("cleanup: the month list " + MonthText(reads[r].year, reads[r].month) +
                     " does not answer; the walk ends");
        co_return;
      }
      co_await Seconds(kReadPause);
    }
    if (!own) {
      monthNames_[reads[r].Index()] = MemberNames(text);
      continue;
    }
    std::optional<std::vector<std::string>> listed = MonthListNames(text);
    if (!listed) co_return;
    names = std::move(*listed);
    ShowMonth(names.size());
    const std::vector<Month> later = LaterMonthsToRead(walk);
    reads.insert(reads.end(), later.begin(), later.end());
  }

  // Starts with every listed name and loses each one deleted, leaving those kept.
  std::set<std::string> remaining(names.begin(), names.end());
  for (const std::string& name : names) {
    co_await Seconds(1);
    if (name.empty()) {
      Keep(name, "no name key");  // its paths would be whole collections
      continue;
    }
    if (StandsLater(walk, name)) {
      Keep(name, "in a later month list");
      continue;
    }
    WebGet entryRead = DatabaseGet(CloudPaths::ActivePlayerOfKey(GetCurrentTime::Y, GetCurrentTime::M, name));
    const std::string entry = co_await entryRead;
    // Only the exact text null proves there is no entry this month; an empty or unexpected reply
    // keeps the account.
    if (entry != "null") {
      Keep(name, entry.empty() ? "no answer" : "plays this month");
      continue;
    }
    WebGet playerRead = DatabaseGet(CloudPaths::PlayerOfKey(name));
    const std::string player = co_await playerRead;
    if (player.empty()) {
      Keep(name, "no answer");
      continue;
    }
    // Read before anything is deleted, because the address is known only from the player record. A
    // player reply of null gives no address, and the leftovers are still deleted.
    const std::string email = TextField(player, "AplayerEmail");
    std::string emailPath;
    if (!email.empty()) {
      WebGet emailRead = DatabaseGet(CloudPaths::Email(email));
      const std::string record = co_await emailRead;
      if (record.empty()) {
        Keep(name, "no answer");
        continue;
      }
      // List names are lower-case keys, so the stored name is lowered to compare. On a mismatch
      // the e-mail record stays while the account goes.
      if (LowerCase(TextField(record, "PlayerName")) == name) emailPath = CloudPaths::Email(email);
    }
    DeleteAccount(walk, name, emailPath);
    remaining.erase(name);
    ShowDeleted(name, names.size());
  }
  // Stored only after the whole list is done. Deleted names are absent, so their entries in
  // earlier months do not count as active later and can be removed too.
  monthNames_[walk.Index()] = std::move(remaining);
  // A list of one name or none is worked through but ends the walk.
  if (names.size() < 2) co_return;
  StepBack();
  Invoke("NextMounth", 10.0f, [this] { NextMounth(); });
}

}  // namespace hatchery
