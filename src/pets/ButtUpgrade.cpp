#include "pets/ButtUpgrade.h"

#include "core/VarCntrl.h"
#include "data/UpgradeTable.h"
#include "pets/Pets.h"

namespace hatchery {

namespace {
int UpgradableSlot() {
  for (std::size_t i = 0; i < Pets::oSelected.size(); ++i)
    if (Pets::oSelected[i] && VarCntrl::Coins >= Pets::Upgradelvlprice[i] &&
        Pets::lvl[i] < ButtUpgrade::kMaxLevel)
      return static_cast<int>(i);
  return -1;
}
}  // namespace

void ButtUpgrade::OnClick() {
  const int slot = UpgradableSlot();
  if (slot < 0) return;
  const auto s = static_cast<std::size_t>(slot);
  VarCntrl::Coins -= Pets::Upgradelvlprice[s];
  Pets::lvl[s] += 1;
  if (auto step = UpgradeTable::Find(Pets::petName[s])) {
    Pets::CoinsAdd[s] += step->rateStep;
    if (!step->keepsPrice) Pets::Upgradelvlprice[s] *= step->priceFactor;
  }
  Pets::setStats();
  VarCntrl::setAddCoins();
}

}  // namespace hatchery
