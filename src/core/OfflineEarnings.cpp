// The game manager's offline earnings, the boost reward and the leaderboard's refresh cool-down.
#include <algorithm>

#include "core/GameManager.h"
#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "data/AmountFormat.h"
#include "platform/engine/SceneRefs.h"
#include "platform/text/NumberText.h"

namespace hatchery {

namespace {

// A clock reading of all zeros comes from a clock that was never fetched: a player record saved before
// any time script answered, or a new player's.
bool IsReading(int year, int month, int day) { return year != 0 && month != 0 && day != 0; }

}  // namespace

void GameManager::setofflineCoins() {
  RequireField(TxLvL, "TxLvL").text = NumberText::Integer(VarCntrl::LvL);
  Slider& priceBar = RequireField(ReqUpPriceSlider, "ReqUpPriceSlider");
  // The maximum first, so that the bar does not clamp the coins to the old maximum.
  priceBar.maxValue = VarCntrl::NextLvLprice;
  priceBar.SetValue(VarCntrl::Coins);
  setWorldImages();
  const SavedClock saved{GetCurrentTime::YToData, GetCurrentTime::MToData, GetCurrentTime::DToData,
                         GetCurrentTime::hToData, GetCurrentTime::mToData, GetCurrentTime::sToData};
  // Until the time script answers there is no time away to pay; the saved clock is kept as it is now,
  // before the clock's own step starts writing the current time over it.
  if (!GetCurrentTime::HasDate()) {
    offlineSaved_ = saved;
    offlineWaitsForDate_ = true;
    return;
  }
  PayOffline(saved);
}

void GameManager::PayOffline(const SavedClock& saved) {
  offlineWaitsForDate_ = false;
  Y = static_cast<float>(GetCurrentTime::Y - saved.Y);
  M = static_cast<float>(GetCurrentTime::M - saved.M);
  D = static_cast<float>(GetCurrentTime::D - saved.D);
  h = static_cast<float>(GetCurrentTime::h - saved.h);
  m = static_cast<float>(GetCurrentTime::m - saved.m);
  s = static_cast<float>(GetCurrentTime::s - saved.s);
  OfflineSecondes = ((((m * 60 + s) + h * 3600) + D * 86400) + M * 2592000) + Y * 31104000;
  // With 30-day months, less than a day across the end of a 31-day month comes out negative; that, and
  // a saved clock that never had a reading, count as no time away: no coins, the last egg as it is.
  if (OfflineSecondes < 0 || !IsReading(saved.Y, saved.M, saved.D)) OfflineSecondes = 0;
  OfflineLastEgg();
  OfflineMinetnes = std::min(OfflineSecondes / 6, 7200.0f);
  VarCntrl::OfflineCoins = OfflineMinetnes * (VarCntrl::AddsCoins * static_cast<float>(VarCntrl::Rebirths));
  if (VarCntrl::OfflineCoins > 0) RequireField(OfflineTimePanel, "OfflineTimePanel").SetActive(true);
  ShowOfflineCoins();
}

// The last egg rests for the time away: its sleep runs down and its count falls by one per 72 s.
void GameManager::OfflineLastEgg() {
  VarCntrl::AnimalEggTiredTime10 -= OfflineSecondes;
  VarCntrl::AnimalEggMaxOpen10 += OfflineSecondes / -72;
  if (VarCntrl::AnimalEggMaxOpen10 < 0) VarCntrl::AnimalEggMaxOpen10 = 0;
  if (VarCntrl::AnimalEggTiredTime10 < 0) VarCntrl::AnimalEggTiredTime10 = 0;
}

void GameManager::ShowOfflineCoins() {
  Text& amount = RequireField(TxOfflineCoins, "TxOfflineCoins");
  if (auto text = AmountFormat::Text(VarCntrl::OfflineCoins)) amount.text = *text;
}

void GameManager::ReceiveOfflineCoins() {
  VarCntrl::Coins += VarCntrl::OfflineCoins;
  VarCntrl::OfflineCoins = 0;
}

void GameManager::ReceiveReward() {
  VarCntrl::Available3EggsOpenBoost += 10;
  VarCntrl::AvailableAutoOpenBoost += 10;
  VarCntrl::AvailableFastOpenBoost += 10;
  RequireField(RewardPanel, "RewardPanel").SetActive(false);
}

void GameManager::RefreshTimeEverySec() {
  if (VarCntrl::RefreshTime <= 0) return;
  CancelInvoke("RefreshTimeEverySec");
  VarCntrl::RefreshTime -= 1;
  Invoke("RefreshTimeEverySec", 1.0f, [this] { RefreshTimeEverySec(); });
}

}  // namespace hatchery
