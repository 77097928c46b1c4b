/*
 * Doubles the waiting offline coins, with the mark's active state as the only record that it was
 * done.
 */
#include "rewards/OfflineCoinsX2.h"

#include "core/VarCntrl.h"
#include "data/AmountFormat.h"

namespace hatchery::OfflineCoinsX2 {

bool DoubleOnce(GameObject& mark, Text& amount) {
  if (mark.activeSelf()) return false;
  VarCntrl::OfflineCoins *= 2;
  mark.SetActive(true);
  // Without a formatted text the label keeps its old one; the coins stay doubled.
  if (auto text = AmountFormat::Text(VarCntrl::OfflineCoins)) amount.text = *text;
  return true;
}

}  // namespace hatchery::OfflineCoinsX2
