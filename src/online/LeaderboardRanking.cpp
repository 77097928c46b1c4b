// The leaderboard's table: the copy of a download, the passes that place and move the player, the
// mirror the upload sends, and the rows' texts.
#include <cmath>
#include <exception>

#include "core/VarCntrl.h"
#include "online/sLeaderboardManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneRefs.h"
#include "platform/text/NumberText.h"

namespace hatchery {
namespace {

constexpr int kLast = sLeaderboardManager::kRows - 1;
// A pass that fails is run again at once, this many times at most in one ranking.
constexpr int kPassFailures = 3;

// A level or multiplier text; the empty text is how a missing one reads, and counts as 0.
std::optional<int> RowNumber(const std::string& text) {
  if (text.empty()) return 0;
  return NumberText::ParseInt(text);
}

// To the nearest whole number, halves to the even neighbour; none outside the 64-bit integers.
std::optional<float> WholeRate(float rate) {
  const double whole = std::nearbyint(static_cast<double>(rate));
  if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0)) return std::nullopt;
  return static_cast<float>(whole);
}

template <class Row>
void SwapRows(Row& column, int a, int b) {
  std::swap(column[static_cast<std::size_t>(a)], column[static_cast<std::size_t>(b)]);
}

std::size_t At(int k) { return static_cast<std::size_t>(k); }

float RowScore(int k) {
  return sLeaderboardManager::Score(sLeaderboardManager::TopPlayersCoinsPerSeconde[At(k)],
                                    sLeaderboardManager::TopPlayersRebirths[At(k)]);
}

}  // namespace

std::optional<std::string> sLeaderboardManager::RateText(float score) {
  if (score < 1e6f) return NumberText::General(score) + "/s";
  if (score < 1e9f) return NumberText::F2(score / 1e6f) + "M/s";
  if (score < 1e12f) return NumberText::F2(score / 1e9f) + "B/s";
  if (score < 1e15f) return NumberText::F2(score / 1e12f) + "t/s";
  return std::nullopt;
}

void sLeaderboardManager::DrawRow(int k) {
  const std::size_t i = At(k);
  RequireField(txTopPlayersNames[i], "txTopPlayersNames").text = TopPlayersNames[i];
  RequireField(txTopPlayersLevels[i], "txTopPlayersLevels").text = std::to_string(TopPlayersLevels[i]);
  Text& rate = RequireField(txTopPlayersCoinsPerSeconde[i], "txTopPlayersCoinsPerSeconde");
  if (auto text = RateText(RowScore(k))) rate.text = *text;
}

// Each row from the bottom up; a row the record cannot give stops the copy there, with the rows
// below it copied, nothing drawn and no ranking.
void sLeaderboardManager::WriteDataOnLeaderboard() {
  if (!LeaderboardData) {
    Log::Info("");
    return;
  }
  const sLeaderboardReply& record = *LeaderboardData;
  for (int k = kLast; k >= 0; --k) {
    const std::size_t i = At(k);
    if (record.dTopPlayersNames.size() <= i || record.dTopPlayersLevels.size() <= i ||
        record.dTopPlayersCoinsPerSeconde.size() <= i || record.dTopPlayersRebirths.size() <= i) {
      Log::Info("");
      return;
    }
    fackeTopPlayersNames[i] = record.dTopPlayersNames[i];
    fackeTopPlayersLevels[i] = record.dTopPlayersLevels[i];
    fackeTopPlayersCoinsPerSeconde[i] = record.dTopPlayersCoinsPerSeconde[i];
    fackeTopPlayersRebirths[i] = record.dTopPlayersRebirths[i];
    TopPlayersNames[i] = fackeTopPlayersNames[i];
    const std::optional<int> level = RowNumber(fackeTopPlayersLevels[i]);
    if (!level) {
      Log::Info("");
      return;
    }
    TopPlayersLevels[i] = *level;
    const std::optional<float> rate = WholeRate(fackeTopPlayersCoinsPerSeconde[i]);
    if (!rate) {
      Log::Info("");
      return;
    }
    TopPlayersCoinsPerSeconde[i] = *rate;
    const std::optional<int> rebirths = RowNumber(fackeTopPlayersRebirths[i]);
    if (!rebirths) {
      Log::Info("");
      return;
    }
    TopPlayersRebirths[i] = *rebirths;
  }
  rankedTag_ = downloadTag_;
  for (int k = kLast; k >= 0; --k) DrawRow(k);
  RefreshLeaderboard();
}

void sLeaderboardManager::ShowCurrentPlayer(float score) {
  RequireField(txTopPlayerNameCurrentPlayer, "txTopPlayerNameCurrentPlayer").text = VarCntrl::PlayerName;
  RequireField(txTopPlayerLevelCurrentPlayer, "txTopPlayerLevelCurrentPlayer").text =
      std::to_string(VarCntrl::LvL);
  Text& rate =
      RequireField(txTopPlayerCoinsPerSecondeCurrentPlayer, "txTopPlayerCoinsPerSecondeCurrentPlayer");
  if (auto text = RateText(score)) rate.text = *text;
  RequireField(CurrentPlayerPanel, "CurrentPlayerPanel").SetActive(true);
}

sLeaderboardManager::Pass sLeaderboardManager::RefreshPass() {
  const std::string& name = VarCntrl::PlayerName;
  if (name.empty()) return Pass::Ended;
  const float player = Score(VarCntrl::AddsCoins, VarCntrl::Rebirths);
  if (player < RowScore(kLast)) return Pass::Ended;

  for (int k = kLast; k >= 0; --k) {
    std::string& row = TopPlayersNames[At(k)];
    if (VarCntrl::PlayerOldNames.find(row) != std::string::npos) row = name;
    if (row != name) continue;
    RequireField(CurrentPlayerPanel, "CurrentPlayerPanel").SetActive(false);
    TopPlayersLevels[At(k)] = VarCntrl::LvL;
    TopPlayersCoinsPerSeconde[At(k)] = VarCntrl::AddsCoins;
    TopPlayersRebirths[At(k)] = VarCntrl::Rebirths;
    DrawRow(k);
    if (k == 0 || !(RowScore(k) > RowScore(k - 1))) return Pass::Stayed;
    SwapRows(TopPlayersNames, k, k - 1);
    SwapRows(TopPlayersLevels, k, k - 1);
    SwapRows(TopPlayersCoinsPerSeconde, k, k - 1);
    SwapRows(TopPlayersRebirths, k, k - 1);
    DrawRow(k);
    DrawRow(k - 1);
    return Pass::Again;
  }

  ShowCurrentPlayer(player);
  TopPlayersNames[At(kLast)] = name;
  TopPlayersLevels[At(kLast)] = VarCntrl::LvL;
  TopPlayersCoinsPerSeconde[At(kLast)] = VarCntrl::AddsCoins;
  TopPlayersRebirths[At(kLast)] = VarCntrl::Rebirths;
  DrawRow(kLast);
  return Pass::Again;
}

// Passes until the player stays; one upload 0.5 s after the last of them. A ranking whose passes keep
// failing sends nothing.
void sLeaderboardManager::RefreshLeaderboard() {
  bool placed = false;
  int failures = 0;
  for (;;) {
    Pass pass = Pass::Ended;
    try {
      pass = RefreshPass();
    } catch (const std::exception&) {
      Log::Info("Error:RefreshLeaderBoardData()");
      if (++failures == kPassFailures) return;
      continue;
    }
    if (pass != Pass::Ended) placed = true;
    if (pass != Pass::Again) break;
  }
  if (!placed) return;
  setFackeVaules();
  CancelInvoke("SendLeaderBoardData");
  Invoke("SendLeaderBoardData", 0.5f, [this] { SendLeaderBoardData(); });
}

void sLeaderboardManager::setFackeVaules() {
  for (int k = kLast; k >= 0; --k) {
    const std::size_t i = At(k);
    fackeTopPlayersNames[i] = TopPlayersNames[i];
    fackeTopPlayersLevels[i] = std::to_string(TopPlayersLevels[i]);
    fackeTopPlayersCoinsPerSeconde[i] = TopPlayersCoinsPerSeconde[i];
    fackeTopPlayersRebirths[i] = std::to_string(TopPlayersRebirths[i]);
  }
}

}  // namespace hatchery
