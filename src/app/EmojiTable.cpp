/*
 * Turns a sprite name into the one Unicode code point that pictures it, through a constant table
 * searched by exact name.
 */
#include "app/EmojiTable.h"

#include <unordered_map>
#include <string>

namespace hatchery::app {

// The table is built on the first call and kept for the rest of the run; its keys are views of
// string literals, so they stay valid and a lookup copies no text. Names must match letter for
// letter, including unusual spellings: "Sufboard" is found, "Surfboard" gives 0. Different names
// may share a picture, as "Cookie" and "Cookies" both give 0x1F36A, so a code point cannot be
// turned back into a name. Each value is a single code point, which leaves no room for emoji made
// of a sequence.
std::uint32_t EmojiFor(std::string_view spriteName) {
  // Species without a fitting emoji (Radish, StarFish, some teeth, ...) are left out: they get a badge.
  static const std::unordered_map<std::string_view, std::uint32_t> table = {
      {"BubbleGrass", 0x1F33F}, {"Tree", 0x1F333}, {"RainPlant", 0x1F331}, {"Flower", 0x1F338},
      {"LakeFlower", 0x1FAB7}, {"SunFlower", 0x1F33B},
      {"Apple", 0x1F34E}, {"Pineapple", 0x1F34D}, {"Avocado", 0x1F951}, {"Mamoncillos", 0x1FAD2},
      {"Watermelon", 0x1F349}, {"Blueberry", 0x1FAD0},
      {"Fennel", 0x1F96C}, {"Corn", 0x1F33D}, {"Onions", 0x1F9C5}, {"Aubergine", 0x1F346}, {"Tomato", 0x1F345},
      {"Sufboard", 0x1F3C4}, {"Juice", 0x1F9C3}, {"SandBucket", 0x1FAA3}, {"Sun", 0x2600},
      {"MeatShsui", 0x1F363}, {"FishSushi", 0x1F41F}, {"LettuceShushi", 0x1F957}, {"TVshushi", 0x1F4FA},
      {"MeatBallsSushi", 0x1F361}, {"RiceFish", 0x1F359},
      {"Croissant", 0x1F950}, {"MilkCup", 0x1F95B}, {"Cookie", 0x1F36A}, {"Milk", 0x1F37C}, {"FriedEgg", 0x1F373},
      {"Tea", 0x1F375},
      {"Milkshake", 0x1F964}, {"StickIceCream", 0x1F367}, {"CupIceCream", 0x1F368}, {"DoubleBallIceCream", 0x1F366},
      {"CatIceCream", 0x1F63A},
      {"Tooth", 0x1F9B7}, {"CleanTooth", 0x1FAA5}, {"DirtyTooth", 0x1F9A0},
      {"Star", 0x2B50}, {"CrescentMoonNights", 0x1F319}, {"Cloud", 0x2601}, {"Uranus", 0x1FA90}, {"Earth", 0x1F30D},
      {"Rainbow", 0x1F308},
      {"Sheep", 0x1F411}, {"Monkey", 0x1F412}, {"Elephant", 0x1F418}, {"Giraffe", 0x1F992}, {"Raccoon", 0x1F99D},
      {"Panda", 0x1F43C},
      {"Chocolate", 0x1F36B}, {"Cookies", 0x1F36A}, {"Icekemow", 0x1F366},
      // Icons of the head-up display, buttons and panels.
      {"Coin", 0x1FA99}, {"Gem", 0x1F48E}, {"Exp", 0x2728}, {"Trophy", 0x1F3C6}, {"Multiplier", 0x1F4C8},
      {"Save", 0x1F4BE}, {"Saving", 0x23F3}, {"Trash", 0x1F5D1}, {"Lock", 0x1F512}, {"Sleep", 0x1F4A4},
      {"LuckyMan", 0x1F9D9}, {"LuckyManLite", 0x1F3C3}, {"Arrow", 0x1F447}, {"Check", 0x2705}, {"Cross", 0x274C},
      {"Close", 0x2716}, {"Left", 0x25C0}, {"Right", 0x25B6}, {"LevelUp", 0x23EB}, {"PetsIcon", 0x1F43E},
      {"EggIcon", 0x1F95A}, {"BoostsIcon", 0x1F680}, {"ScratchIcon", 0x1F39F}, {"StoreIcon", 0x1F6D2},
      {"BoardIcon", 0x1F3C5}, {"SettingsIcon", 0x2699}, {"Hand", 0x1F446}, {"BoostFastOpen", 0x26A1},
      {"BoostAutoOpen", 0x1F501}, {"Upgrade", 0x2B06}, {"Shiny", 0x1F31F}, {"Equip", 0x1F3BD}, {"Gift", 0x1F381},
      {"Wake", 0x23F0}, {"Coins", 0x1F4B0},
  };
  auto it = table.find(spriteName);
  // No entry has the value 0, so it can stand for "not found": "Apple" gives 0x1F34E, "Radish"
  // gives 0, and the caller has to test for that before drawing.
  return it == table.end() ? 0 : it->second;
}

}  // namespace hatchery::app
