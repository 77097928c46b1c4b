#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace hatchery {

class Image;
class Slider;
class Text;

// The income bar: fills on every fixed step and pays the coin rate when full; a tap fills it at once.
class CoinsBar : public Component {
 public:
  Image* timerBar = nullptr;  // the bar's own image, taken at start
  bool canTap = true;
  Slider* ReqUpPriceSlider = nullptr;
  Text* TxReqCoinsToLvLup = nullptr;
  Text* oTextCoins = nullptr;
  std::string NextLvLprice;  // the last level-up price text
  float PetsPanelsetActive = 0;
  bool BPetsPanelsetActive = true;

  void Start() override;
  void FixedUpdate() override;

  void TapTap();
  void ReEnableCanTap();
  void setNextLvLprice();
  // The price bar's label: the coins as the counter shows them, over the level-up price.
  void ShowCoinsToNextLevel();

 private:
  void PayOut();
  void HidePetsListOnce();
};

}  // namespace hatchery
