/*
 * Starts a purchase from the buy button or from the auto-open chain. Buying checks coins, slots
 * and price visibility, fixes the result code, takes the payment and charges, and sets counter,
 * which makes FixedUpdate run the hatch. The pet is granted only later, when that hatch reaches
 * its reveal step.
 */
#include "core/VarCntrl.h"
#include "eggs/Boosts.h"
#include "eggs/SetPicture.h"
#include "eggs/sEggsBuyButt.h"
#include "pets/Pets.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/Random.h"

namespace hatchery {

namespace {
Text& BuyLabel() { return FindComponent<Text>("TxBuy"); }
int& AtEgg(std::array<int, 10>& perEgg) {
  return perEgg.at(static_cast<std::size_t>(sEggsBuyButt::currentEgg));
}
}  // namespace

void sEggsBuyButt::OnClick() {
  Text& label = BuyLabel();
  // The label text is the button's state; a click under any other text does nothing.
  if (label.text == "Buy") {
    Buying();
  } else if (label.text == "Stop") {
    label.text = "Buy";
    // The running hatch still finishes; EndHatch just does not buy again.
    boostAutoopen = false;
  }
}

void sEggsBuyButt::Buying() {
  // Every egg needs a free slot: with 48 pets and 50 slots, one egg passes (48 < 50), three fail
  // (50 < 50).
  const float cost = EggPrice * static_cast<float>(EggsToOpen);
  const bool open = VarCntrl::Coins >= cost && !counter &&
                    Pets::PetsNumber + EggsToOpen - 1 < Pets::SlotsStorage &&
                    RequireField(ObjTxEggPrice, "ObjTxEggPrice").activeInHierarchy();
  if (!open) {
    Refuse();
    return;
  }

  // 1 to 19 uniform: Common 9/19, Rare 6/19, Epic 3/19, Legendary 1/19; cards fix the rarity.
  if (!boostLegendaryopen && !boostMythicopen && !boostVIPopen)
    cE = Random::Range(1, 20);
  else
    cE = boostLegendaryopen ? 21 : boostMythicopen ? 22 : 23;

  // The slider is evaluated after each addition: from 24, the first egg reaches 25 and earns a
  // card, then the two extra eggs leave it at 2.
  AtEgg(VarCntrl::EGGsSlider) += 1;
  SliderEggs();
  VarCntrl::Coins -= EggPrice * static_cast<float>(EggsToOpen);
  if (boost3Eggopen) {
    VarCntrl::Available3EggsOpenBoost -= 1;
    AtEgg(VarCntrl::EGGsSlider) += 2;
    SliderEggs();
  }
  // The rarity is already stored in cE, so Boosts may clear the switch after the last card without
  // changing this hatch.
  if (boostLegendaryopen) AtEgg(VarCntrl::AvailableLegendaryCard) -= 1;
  if (boostMythicopen) AtEgg(VarCntrl::AvailableMythicCard) -= 1;
  if (boostVIPopen) AtEgg(VarCntrl::AvailableVIPCard) -= 1;

  // A stop clears only boostAutoopen; while EQPAutoOpen is still set, the next purchase starts the
  // chain again.
  if (Boosts::EQPAutoOpen) boostAutoopen = true;
  if (boostAutoopen) {
    BuyLabel().text = "Stop";
    VarCntrl::AvailableAutoOpenBoost -= 1;
  }

  RequireField(RightButton, "RightButton").SetActive(false);
  RequireField(LeftButton, "LeftButton").SetActive(false);
  RequireField(BoostsICON, "BoostsICON").SetActive(false);
  counter = true;
  Log::Info(std::string("Counter: ") + (counter ? "True" : "False"));
  Log::Info("Ce:: " + std::to_string(cE));
}

// A purchase already made but not yet stepped (counter set, step still 0) is also a running hatch: a
// second click in that gap must neither show a refusal nor bring the arrows back.
void sEggsBuyButt::Refuse() {
  if (a != 0 || counter) return;
  const bool coinsShort = boost3Eggopen ? VarCntrl::Coins < 3 * EggPrice : VarCntrl::Coins < EggPrice;
  // Coins are checked before slots. A sleeping egg hides its price, and then no slot panel
  // appears.
  if (coinsShort)
    RequireField(PanelNoEngouchCoins, "PanelNoEngouchCoins").SetActive(true);
  else if (RequireField(ObjTxEggPrice, "ObjTxEggPrice").activeInHierarchy())
    RequireField(PanelDeleteSomePets3, "PanelDeleteSomePets3").SetActive(true);
  BuyLabel().text = "Buy";
  SwitchBetweenEggs();
  // EndHatch skips this icon while boostAutoopen is set, so a chain that ends in a refusal gets it
  // back here.
  RequireField(BoostsICON, "BoostsICON").SetActive(true);
}

}  // namespace hatchery
