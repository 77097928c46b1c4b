#pragma once
#include <array>

namespace hatchery {

// The six ways to open the next purchases, in the order the panel lists them everywhere.
enum class BoostChoice { ThreeEggs, FastOpen, AutoOpen, LegendaryCard, MythicCard, VIPCard };

inline constexpr std::array<BoostChoice, 6> kBoostChoices{BoostChoice::ThreeEggs,  BoostChoice::FastOpen,
                                                          BoostChoice::AutoOpen,   BoostChoice::LegendaryCard,
                                                          BoostChoice::MythicCard, BoostChoice::VIPCard};

// The scene objects of one choice, found by name.
struct BoostChoiceObjects {
  const char* toggle;
  const char* largeBackground;
  const char* smallBackground;
  const char* countLabel;
};
const BoostChoiceObjects& ObjectsOf(BoostChoice choice);

// The choice's charges; a card's at the current egg.
int CountOf(BoostChoice choice);

}  // namespace hatchery
