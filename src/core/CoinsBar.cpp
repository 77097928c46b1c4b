#include "core/CoinsBar.h"

#include "core/GameManager.h"
#include "core/HeadUpCounters.h"
#include "core/VarCntrl.h"
#include "data/AmountFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneRefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace hatchery {

void CoinsBar::Start() { timerBar = GetComponent<Image>(); }

// Runs on every fixed step: no allocation here except the two texts of a payout.
void CoinsBar::FixedUpdate() {
  Image& bar = RequireField(timerBar, "timerBar");
  bar.SetFillAmount(bar.fillAmount() + 0.02f);
  if (bar.fillAmount() >= 1.0f) {
    bar.SetFillAmount(0);
    PayOut();
  }
  HidePetsListOnce();
}

void CoinsBar::PayOut() {
  const float rate = VarCntrl::AddsCoins * static_cast<float>(VarCntrl::Rebirths);
  VarCntrl::Coins = VarCntrl::Coins + rate * GameManager::MultCoins;
  RequireField(ReqUpPriceSlider, "ReqUpPriceSlider").SetValue(VarCntrl::Coins);
  ShowCoinsToNextLevel();
}

void CoinsBar::ShowCoinsToNextLevel() {
  setNextLvLprice();
  std::string& label = RequireField(TxReqCoinsToLvLup, "TxReqCoinsToLvLup").text;
  Text& coins = RequireField(oTextCoins, "oTextCoins");
  // The counter shows this payout's coins before its text is copied; it would otherwise catch up only
  // in this frame's update, and the label would show the coins of the payout before.
  if (auto* counter = coins.gameObject().GetComponent<TextCoins>(); counter && counter->text)
    counter->Refresh();
  // Built in place so the label keeps its buffer from one payout to the next.
  label.assign(coins.text);
  label += '/';
  label += NextLvLprice;
}

// The pets list starts open so the scene can lay it out; it is hidden once, half a second in.
void CoinsBar::HidePetsListOnce() {
  PetsPanelsetActive += 0.02f;
  if (PetsPanelsetActive >= 0.5f && BPetsPanelsetActive) {
    BPetsPanelsetActive = false;
    if (GameObject* list = GameObject::Find("PetsScrollView")) list->SetActive(false);
  }
}

void CoinsBar::setNextLvLprice() {
  if (VarCntrl::LvL <= 9) {
    if (auto text = AmountFormat::Text(VarCntrl::NextLvLprice)) NextLvLprice = std::move(*text);
  } else {
    NextLvLprice = "INFINITY";
  }
}

void CoinsBar::TapTap() {
  if (canTap) {
    Image& bar = RequireField(timerBar, "timerBar");
    bar.SetFillAmount(bar.fillAmount() + 1.0f);
    Invoke("ReEnableCanTap", 0.05f, [this] { ReEnableCanTap(); });
  }
  canTap = false;
}

void CoinsBar::ReEnableCanTap() { canTap = true; }

}  // namespace hatchery
