/*
 * Sells further equip slots for coins, up to kMaxEquipSlots. Update writes the offer while the
 * panel flag is set and stores the next price in oEqupiedUPprice; OnClick charges that stored
 * price instead of working out its own. Price and flag are static, so all instances share them.
 */
#include "pets/TAddEquipedPanel.h"

#include <limits>
#include <string>

#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/UiRefs.h"

namespace hatchery {

HATCHERY_RESET_STATICS(TAddEquipedPanel);

void TAddEquipedPanel::ResetStatics() {
  oEqupiedUPprice = 0;
  AddEquipedPanelsetActive = false;
}

std::int64_t TAddEquipedPanel::Price(int limit, int multiplier) {
  std::int64_t price = limit;
  // Each product is checked before the next factor is applied. Limit 2 and multiplier 3 give the
  // factors 3, 2 and 1000, so 2 becomes 6, 12 and finally 12000.
  for (std::int64_t factor : {std::int64_t{multiplier}, std::int64_t{multiplier / 3 + 1}, std::int64_t{1000}})
    if (__builtin_mul_overflow(price, factor, &price)) return std::numeric_limits<std::int64_t>::max();
  return price;
}

// The offer shown is the price of the previous frame, since the price is recomputed last.
void TAddEquipedPanel::Update() {
  if (Pets::MaxoEqupied < kMaxEquipSlots && AddEquipedPanelsetActive) {
    FindText("TxFrom0/1to0/2").text =
        "from  0/" + std::to_string(Pets::MaxoEqupied) + "  to  0/" + std::to_string(Pets::MaxoEqupied + 1);
    FindText("BuyEquipedpriceText").text = std::to_string(oEqupiedUPprice);
  } else if (AddEquipedPanelsetActive) {
    FindText("TxFrom0/1to0/2").text = "Well Done! 0/30";
    FindText("BuyEquipedpriceText").text = "MAX";
  }
  FindText("TxAllPets").text = std::to_string(Pets::PetsNumber) + "/" + std::to_string(Pets::SlotsStorage);
  oEqupiedUPprice = Price(Pets::MaxoEqupied, VarCntrl::Rebirths);
}

void TAddEquipedPanel::OnClick() {
  if (Pets::MaxoEqupied >= kMaxEquipSlots) return;
  const auto price = static_cast<float>(oEqupiedUPprice);
  // The balance must exceed the price: exactly 12000 coins do not buy a slot priced at 12000.
  if (VarCntrl::Coins > price) {
    VarCntrl::Coins -= price;
    Pets::MaxoEqupied += 1;
  }
}

void TAddEquipedPanel::setTrueAddEquipedPanelsetActive() { AddEquipedPanelsetActive = true; }
void TAddEquipedPanel::setFalseAddEquipedPanelsetActive() { AddEquipedPanelsetActive = false; }

}  // namespace hatchery
