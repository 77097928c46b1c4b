#include "pets/PetSpecies.h"

namespace hatchery::PetSpecies {

const std::array<std::string_view, kCount> Names{
    "BubbleGrass", "Tree",          "RainPlant",     "Flower",             "LakeFlower",     "SunFlower",
    "Apple",       "Pineapple",     "Avocado",       "Mamoncillos",        "Watermelon",     "Blueberry",
    "Fennel",      "Corn",          "Onions",        "Aubergine",          "Radish",         "Tomato",
    "BeachBall",   "Sufboard",      "Juice",         "SandBucket",         "Sun",            "StarFish",
    "MeatShsui",   "FishSushi",     "LettuceShushi", "TVshushi",           "MeatBallsSushi", "RiceFish",
    "Croissant",   "MilkCup",       "Cookie",        "Milk",               "FriedEgg",       "Tea",
    "Milkshake",   "StickIceCream", "CupIceCream",   "DoubleBallIceCream", "BigIceCream",    "CatIceCream",
    "Tooth",       "ToothFragileTeeth", "BrokenTooth", "ArtificialTooth",  "CleanTooth",     "DirtyTooth",
    "Star",        "CrescentMoonNights", "Cloud",    "Uranus",             "Earth",          "Rainbow",
    "Sheep",       "Monkey",        "Elephant",      "Giraffe",            "Raccoon",        "Panda",
};

const std::array<std::string_view, kRarities> RarityNames{"Common", "Rare", "Epic", "Legendary", "Mythic", "VIP"};

int Find(std::string_view name) {
  for (int i = 0; i < kCount; ++i)
    if (Names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::optional<Tier> Parse(std::string_view petName) {
  if (int s = Find(petName); s >= 0) return Tier{s, 1};
  if (petName.empty()) return std::nullopt;
  const char last = petName.back();
  if (last != '2' && last != '3') return std::nullopt;
  if (int s = Find(petName.substr(0, petName.size() - 1)); s >= 0) return Tier{s, last - '0'};
  return std::nullopt;
}

}  // namespace hatchery::PetSpecies
