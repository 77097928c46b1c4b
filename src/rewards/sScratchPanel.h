#pragma once
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The scratch card's six-hour period: the countdown to the next period end (all of it may sit in the
// seconds between normaliser steps), the four period ends in seconds of the day, and the reset flag.
// The component is the scratch panel: the countdown text and its normaliser, the Mythic prize picture,
// the reset panel and the reset of the card.
class sScratchPanel : public Component {
 public:
  static inline int ScratchCountDownerH = 0;
  static inline int ScratchCountDownerM = 0;
  static inline int ScratchCountDownerS = 0;
  static inline int ScratchEndTime1 = 21600;
  static inline int ScratchEndTime2 = 43200;
  static inline int ScratchEndTime3 = 64800;
  static inline int ScratchEndTime4 = 0;
  static inline bool ScratchToReset = false;

  // Set in the scene.
  Text* TxScratchTimeCountDown = nullptr;
  Text* TxReward0to16 = nullptr;
  Text* Tx20Gem = nullptr;
  Text* TxAvailableScratches = nullptr;
  Image* MythicPetRewardPanel = nullptr;
  Image* MythixPetReward = nullptr;
  std::array<Sprite, 10> MythicPets{};  // the ten eggs' Mythic pets, in egg order
  GameObject* ResetPanel = nullptr;
  Image* ButtResetRewards = nullptr;
  Image* ButtReward0to16 = nullptr;

  void Start() override;
  // The normaliser: one unit moved between the countdown's fields per step.
  void FixedUpdate() override;

  // The panel opens.
  void setSecondes();
  void setScatchTextCountDownerTime();
  void setButtColors();
  void ResetScratchPanel();

  static int SecondsLeft() {
    return 3600 * ScratchCountDownerH + 60 * ScratchCountDownerM + ScratchCountDownerS;
  }
  static void ResetStatics();

 private:
  void WriteCountdown();
};

}  // namespace hatchery
