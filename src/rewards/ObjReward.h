#pragma once
#include <array>
#include <random>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace hatchery {

class RewardHider;

// The scratch card's board: draws the 16 cells, shows what each hides and pays the full card's prize.
class ObjReward : public Component {
 public:
  static inline bool CanReset = false;  // draw a new card at the next board start
  static constexpr std::array<std::string_view, 5> Rewards{"3EggsOpen", "FastOpen", "AutoOpen", "Gems",
                                                           "LegendaryPet"};

  // Set in the scene.
  Sprite Eggs3Open, FastOpen, AutoOpen, Gems;
  Sprite LegPet1, LegPet2, LegPet3, LegPet4, LegPet5, LegPet6, LegPet7, LegPet8, LegPet9, LegPet10;
  std::array<Image*, 16> RewardSlots{};        // the cell pictures
  std::array<GameObject*, 16> RewardHiders{};  // the covers
  std::array<Text*, 16> RewardsTexts{};        // the quantity labels
  Image* ButtReward0to16 = nullptr;            // the collect button
  Image* ButtResetRewards = nullptr;           // the scratch panel's reset button
  Text* TxScratches = nullptr;
  Text* TxReward0to16 = nullptr;
  hatchery::RewardHider* RewardHider = nullptr;  // the controller
  Image* MythicPetRewardPanel = nullptr;         // the prize panel

  std::mt19937 rnd;

  ObjReward();
  // The board start: a new player's card, or the card a period reset asked for, is drawn here.
  void Start() override;
  void ResetScratchRewards();
  void ReceviceReward();
  void TxScratchesReset();

  static void ResetStatics();

 private:
  void DrawCell(int i);
  void ShowCell(int i);
  const Sprite& LegendaryPicture(int egg) const;
};

}  // namespace hatchery
