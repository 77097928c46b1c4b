#pragma once
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace hatchery {

// A coin-rate label: of grid slot ID every frame, or (ID negative) of the selected pet on demand,
// together with the selected pet's name in its rarity colour.
class PetsAddCoins : public Component {
 public:
  static constexpr Color CommonColor = Color::FromBytes(224, 224, 224, 255);
  static constexpr Color RareColor = Color::FromBytes(0, 130, 255, 255);
  static constexpr Color EpicColor = Color::FromBytes(255, 0, 215, 255);
  static constexpr Color LegendaryColor = Color::FromBytes(0, 255, 110, 255);
  static constexpr Color MythicColor = Color::FromBytes(255, 125, 0, 255);
  static constexpr Color VIPColor = Color::FromBytes(255, 255, 0, 255);
  // The colour of a rarity name; nullptr for any other text.
  static const Color* RarityColor(std::string_view rarity);

  int ID = -1;
  Sprite MaskUnknow;
  float BMtCoinsAdd = 0;
  float BMtCoinsAdd2 = 0;

  void Start() override;
  void Update() override;
  void setAddCoins();
  void noTEXT(std::string_view what);

 private:
  void ShowAmount(float amount);
  Text* text_ = nullptr;
};

}  // namespace hatchery
