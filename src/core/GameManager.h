#pragma once
#include <array>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace hatchery {

// Runs the game scene as a whole: start-up, the one-second tick, the scratch badge, world pictures,
// pointer-mode buttons and the idle timer.
class GameManager : public Component {
 public:
  static inline float MultCoins = 1.0f;  // the tap multiplier
  static inline float timer = 0;         // seconds since the last pointer movement

  // Set in the scene.
  GameObject* StartingPanel = nullptr;
  GameObject* tutorail = nullptr;
  SpriteRenderer* WorldBG = nullptr;  // a world picture: the background the camera fit shows
  Image* WorldTOP = nullptr;
  Sprite WorldBG0, WorldBG1, WorldBG2, WorldBG3, WorldBG4, WorldBG5, WorldBG6, WorldBG7, WorldBG8, WorldBG9;
  Sprite WorldFront0, WorldFront1, WorldFront2, WorldFront3, WorldFront4, WorldFront5, WorldFront6,
      WorldFront7, WorldFront8, WorldFront9;
  GameObject* ScratchesRedCircle = nullptr;
  Text* TxScratchesRedCircle = nullptr;
  GameObject* LuckyMan = nullptr;
  GameObject* LuckyManLite = nullptr;
  float timeOut = 20;  // idle seconds before an interstitial may be shown
  bool bl = true;      // the rating prompt's

  void Awake() override;
  // The start-up sequence.
  void Start() override;
  // The idle timer.
  void Update() override;

  void EverySecondeRealGM();
  void DisplayScratchesRedCircle();
  void setNEXTlevelEXP();
  void setWorldImages();
  void callersetWorldImages();
  void MouseDelete();
  void MouseSelect();
  void MouseScratch();
  void Mousee();
  void TimerTo0();
  void OpenLINK(std::string_view address);

  // The world of a coin multiplier: 1, 2, 4 ... 512 give 0 to 9, any other value 9.
  static int WorldIndex(int rebirths);

  static void ResetStatics();

 private:
  void ExtendNameHistory();
  void RecordRegion();
  void scratchResetTime();
  void EggsMaxOpenCountDown();
  void IdleTimer();
  const Sprite& WorldBackground(int k) const;
  const Sprite& WorldFront(int k) const;
};

}  // namespace hatchery
