#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hatchery {

// The ten eggs, their prices, level gates and six pets, and what each hatched pet is worth. Every table
// of the game that names a pet takes the name from here.
namespace EggCatalogue {

inline constexpr int kEggs = 10;
inline constexpr int kRarities = 6;
inline constexpr int kZooEgg = 9;

struct Egg {
  std::string_view name;
  float price;                                   // coins for one egg
  int level;                                     // player level at which the level panel stops covering it
  std::array<std::string_view, kRarities> pets;  // by rarity index
};

inline constexpr std::array<std::string_view, kRarities> kRarityNames{"Common",    "Rare",   "Epic",
                                                                      "Legendary", "Mythic", "VIP"};

inline constexpr std::array<Egg, kEggs> kEggsTable{{
    {"PlantsEgg", 6000.0f, 1, {"BubbleGrass", "Tree", "RainPlant", "Flower", "LakeFlower", "SunFlower"}},
    {"FruitsEgg", 180000.0f, 2, {"Apple", "Pineapple", "Avocado", "Mamoncillos", "Watermelon", "Blueberry"}},
    {"VegetablesEgg", 5e6f, 3, {"Fennel", "Corn", "Onions", "Aubergine", "Radish", "Tomato"}},
    {"SummerEgg", 1.2e8f, 4, {"BeachBall", "Sufboard", "Juice", "SandBucket", "Sun", "StarFish"}},
    {"SushiEgg",
     3.12e9f,
     5,
     {"MeatShsui", "FishSushi", "LettuceShushi", "TVshushi", "MeatBallsSushi", "RiceFish"}},
    {"BreakFastEgg", 6.86e10f, 6, {"Croissant", "MilkCup", "Cookie", "Milk", "FriedEgg", "Tea"}},
    {"IceCreamEgg",
     1.37e12f,
     7,
     {"Milkshake", "StickIceCream", "CupIceCream", "DoubleBallIceCream", "BigIceCream", "CatIceCream"}},
    {"MouthEgg",
     2.6e13f,
     8,
     {"Tooth", "ToothFragileTeeth", "BrokenTooth", "ArtificialTooth", "CleanTooth", "DirtyTooth"}},
    {"SpaceEgg", 4.68e14f, 9, {"Star", "CrescentMoonNights", "Cloud", "Uranus", "Earth", "Rainbow"}},
    {"ZooEgg", 8e15f, 10, {"Sheep", "Monkey", "Elephant", "Giraffe", "Raccoon", "Panda"}},
}};

// Out-of-range indexes throw std::out_of_range.
const Egg& At(int egg);
std::string_view Species(int egg, int rarity);
std::string_view RarityName(int rarity);

std::optional<int> IndexOf(std::string_view eggName);
std::optional<int> RarityIndex(std::string_view rarityName);

// A species in tier 1, 2 or 3: the name, the name with "2", the name with "3".
std::string TierName(std::string_view species, int tier);

struct PetRef {
  int egg;
  int rarity;
  int tier;
};
// Which egg, rarity and tier a pet name (of any tier) belongs to; nothing for the starter pets.
std::optional<PetRef> FindPet(std::string_view petName);

// What one hatched pet is worth: EXP 5^egg * 2^rarity, coin rate ten times that.
std::int64_t Exp(int egg, int rarity);
std::int64_t CoinRate(int egg, int rarity);

}  // namespace EggCatalogue
}  // namespace hatchery
