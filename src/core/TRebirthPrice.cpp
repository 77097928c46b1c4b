/*
 * Shows every frame whether the next level is affordable and carries out the level-up on request.
 * Update only reads VarCntrl and toggles objects; PayForRebirth changes the shared player and pet
 * state, then redraws the labels and bars that Update does not touch. The new price and EXP limit
 * must be stored before those redraws, since they read them back from VarCntrl.
 */
#include "core/TRebirthPrice.h"

#include <string>

#include "core/CoinsBar.h"
#include "core/VarCntrl.h"
#include "core/WrappingInt.h"
#include "data/AmountFormat.h"
#include "pets/Pets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRefs.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace hatchery {

namespace {
// Exactly one object of the pair is active afterwards; both references must be set, whichever is
// shown.
void ShowEither(GameObject* met, GameObject* unmet, bool isMet, const char* metName, const char* unmetName) {
  RequireField(met, metName).SetActive(isMet);
  RequireField(unmet, unmetName).SetActive(!isMet);
}
}  // namespace

void TRebirthPrice::Start() {
  text = GetComponent<Text>();
  RequireField(CrLvL, "CrLvL").text = NumberText::Integer(VarCntrl::LvL);
  RequireField(nxtLvL, "nxtLvL").text = NumberText::Integer(VarCntrl::LvL + 1);
}

void TRebirthPrice::Update() {
  // A price that is not a number has no text, so the label and RePrice both keep their last
  // values.
  if (auto price = AmountFormat::Text(VarCntrl::NextLvLprice)) {
    RePrice = VarCntrl::NextLvLprice;
    RequireField(text, "text").text = "Level Up for " + *price;
  }
  const bool enoughExp = VarCntrl::EXP >= VarCntrl::NextLvLExp;
  RequireField(LevelUpButt, "LevelUpButt").SetActive(enoughExp);
  ShowEither(TrueCoinsTrue, TrueCoinsFalse, VarCntrl::Coins >= VarCntrl::NextLvLprice, "TrueCoinsTrue",
             "TrueCoinsFalse");
  ShowEither(TrueEXPTrue, TrueEXPFalse, enoughExp, "TrueEXPTrue", "TrueEXPFalse");
}

void TRebirthPrice::PayForRebirth() {
  // The button is shown on EXP alone, so the coins have to be tested here. Both tests come before
  // the first change, and a refused call leaves the state untouched.
  if (VarCntrl::Coins < VarCntrl::NextLvLprice || VarCntrl::EXP < VarCntrl::NextLvLExp) return;
  VarCntrl::LvL += 1;
  VarCntrl::Coins = 0;
  // Set directly because the equipped flags are cleared only at the end, in EmptyPlayingPlaces;
  // zero is what setAddCoins would then add up.
  VarCntrl::AddsCoins = 0;
  VarCntrl::Gems += 10;
  // The first level-up turns 6000000 into 120000000. Reaching level 10 makes the price 0, which a
  // balance of zero already meets, so EXP decides from there.
  if (VarCntrl::LvL <= 9)
    VarCntrl::NextLvLprice *= 20;
  else
    VarCntrl::NextLvLprice = 0;
  // The limit goes from 5000 to 25000 and so on, while the EXP already earned is kept.
  VarCntrl::NextLvLExp *= 5;
  VarCntrl::Rebirths = WrappingDouble(VarCntrl::Rebirths);
  Pets::MaxoEqupied = 2;
  Pets::AlloEqupied = 0;
  Slider& priceBar = RequireField(ReqUpPriceSlider, "ReqUpPriceSlider");
  priceBar.SetValue(VarCntrl::Coins);
  priceBar.maxValue = VarCntrl::NextLvLprice;
  RequireField(coinsBar, "coinsBar").ShowCoinsToNextLevel();
  ShowLevels();
  setEXPslider();
  EmptyPlayingPlaces();
}

void TRebirthPrice::ShowLevels() {
  const std::string level = NumberText::Integer(VarCntrl::LvL);
  RequireField(LvL, "LvL").text = level;
  RequireField(CrLvL, "CrLvL").text = level;
  RequireField(nxtLvL, "nxtLvL").text = NumberText::Integer(VarCntrl::LvL + 1);
}

// Nothing stays equipped; the playing places that exist show the empty picture.
void TRebirthPrice::EmptyPlayingPlaces() {
  for (std::size_t i = 0; i < 100; ++i) {
    // Cleared before the object lookup, so a slot with no object or no picture in the scene is
    // unequipped too.
    Pets::oSelected[i] = false;
    Pets::oEqupied[i] = false;
    GameObject* place = GameObject::Find("PetPlaying" + std::to_string(i));
    if (!place) continue;
    if (auto* picture = place->GetComponent<Image>()) picture->sprite = EmptySVGimage;
  }
}

void TRebirthPrice::setEXPslider() {
  Slider& bar = RequireField(ReqEXPSlider, "ReqEXPSlider");
  // The maximum goes first, otherwise the bar could clamp the EXP to the old limit.
  bar.maxValue = VarCntrl::NextLvLExp;
  bar.SetValue(VarCntrl::EXP);
  Text& label = RequireField(txEXP, "txEXP");
  const float need = VarCntrl::NextLvLExp;
  if (need < 1000000.0f) {
    label.text = NumberText::General(VarCntrl::EXP) + "/" + NumberText::General(need) + " EXP";
    return;
  }
  float divisor = 0;
  const char* suffix = nullptr;
  // Amounts below a million have returned already, so this fails only for a limit that is not a
  // number. The limit picks the unit for both sides: with 3125000 needed, 500000 EXP reads 0.50M.
  if (!AmountFormat::Band(need, divisor, suffix)) return;
  const float have = VarCntrl::EXP / divisor;
  const float needIn = need / divisor;
  label.text = NumberText::F2(have) + suffix + "/" + NumberText::F2(needIn) + suffix + " EXP";
}

}  // namespace hatchery
