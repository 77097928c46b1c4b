#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace hatchery {

class CoinsBar;
class GameObject;
class Slider;
class Text;

// The level-up panel and the level-up itself: pay the level's coin price with enough EXP, gain a
// level, 10 gems and a doubled multiplier, and start over with no coins and no equipped pet.
class TRebirthPrice : public Component {
 public:
  Text* text = nullptr;  // its own label, taken at start: the level-up price
  Text* LvL = nullptr;
  Text* CrLvL = nullptr;
  Text* nxtLvL = nullptr;
  Text* txEXP = nullptr;
  Slider* ReqUpPriceSlider = nullptr;
  CoinsBar* coinsBar = nullptr;  // its label follows the new price at once, not at the next payout
  Slider* ReqEXPSlider = nullptr;
  GameObject* LevelUpButt = nullptr;
  GameObject* TrueCoinsTrue = nullptr;
  GameObject* TrueCoinsFalse = nullptr;
  GameObject* TrueEXPTrue = nullptr;
  GameObject* TrueEXPFalse = nullptr;
  Sprite EmptySVGimage;
  float RePrice = 0;

  void Start() override;
  void Update() override;

  void PayForRebirth();
  void setEXPslider();

 private:
  void ShowLevels();
  void EmptyPlayingPlaces();
};

}  // namespace hatchery
