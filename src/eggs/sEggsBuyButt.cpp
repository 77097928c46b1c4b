/*
 * Keeps the egg panel in step with the static currentEgg, which the arrow handlers move between 0
 * and 9. Each handler changes the index first and then calls SwitchBetweenEggs, which derives the
 * level gate, arrows, price and pictures from it. Pictures are looked up through one shared table
 * of member pointers applied to this instance. As the shop state is static and outlives the
 * component, Start sets currentEgg back to 0 before the first redraw.
 */
#include "eggs/sEggsBuyButt.h"

#include "core/VarCntrl.h"
#include "data/AmountFormat.h"
#include "data/EggCatalogue.h"
#include "eggs/SetPicture.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneRefs.h"
#include "platform/text/NumberText.h"

namespace hatchery {

HATCHERY_RESET_STATICS(sEggsBuyButt);

namespace {
// Holds member pointers rather than sprites, so a picture replaced on the instance is found at the
// next lookup.
struct EggPictures {
  Sprite sEggsBuyButt::*egg;
  std::array<Sprite sEggsBuyButt::*, EggCatalogue::kRarities> pets;
  Sprite sEggsBuyButt::*vipSecond;
};

// Rows stand in catalogue order and pets in rarity order, because egg and rarity are used as plain
// indices; two swapped entries would still compile and show the wrong picture.
const std::array<EggPictures, EggCatalogue::kEggs> kPictures{{
    {&sEggsBuyButt::PlantsEgg,
     {&sEggsBuyButt::BubbleGrass, &sEggsBuyButt::Tree, &sEggsBuyButt::RainPlant, &sEggsBuyButt::Flower,
      &sEggsBuyButt::LakeFlower, &sEggsBuyButt::SunFlower},
     &sEggsBuyButt::SunFlowerYellow},
    {&sEggsBuyButt::FruitsEgg,
     {&sEggsBuyButt::Apple, &sEggsBuyButt::Pineapple, &sEggsBuyButt::Avocado, &sEggsBuyButt::Mamoncillos,
      &sEggsBuyButt::Watermelon, &sEggsBuyButt::Blueberry},
     &sEggsBuyButt::BlueberryYellow},
    {&sEggsBuyButt::VegetablesEgg,
     {&sEggsBuyButt::Fennel, &sEggsBuyButt::Corn, &sEggsBuyButt::Onions, &sEggsBuyButt::Aubergine,
      &sEggsBuyButt::Radish, &sEggsBuyButt::Tomato},
     &sEggsBuyButt::TomatoYellow},
    {&sEggsBuyButt::BeachEgg,
     {&sEggsBuyButt::BeachBall, &sEggsBuyButt::Sufboard, &sEggsBuyButt::Juice, &sEggsBuyButt::SandBucket,
      &sEggsBuyButt::Sun, &sEggsBuyButt::StarFish},
     &sEggsBuyButt::StarFishYellow},
    {&sEggsBuyButt::SushiEgg,
     {&sEggsBuyButt::MeatShsui, &sEggsBuyButt::FishSushi, &sEggsBuyButt::LettuceShushi,
      &sEggsBuyButt::TVshushi, &sEggsBuyButt::MeatBallsSushi, &sEggsBuyButt::RiceFish},
     &sEggsBuyButt::RiceFishYellow},
    {&sEggsBuyButt::BreakFastEgg,
     {&sEggsBuyButt::Croissant, &sEggsBuyButt::MilkCup, &sEggsBuyButt::Cookie, &sEggsBuyButt::Milk,
      &sEggsBuyButt::FriedEgg, &sEggsBuyButt::Tea},
     &sEggsBuyButt::TeaYellow},
    {&sEggsBuyButt::IceCreamEgg,
     {&sEggsBuyButt::Milkshake, &sEggsBuyButt::StickIceCream, &sEggsBuyButt::CupIceCream,
      &sEggsBuyButt::DoubleBallIceCream, &sEggsBuyButt::BigIceCream, &sEggsBuyButt::CatIceCream},
     &sEggsBuyButt::CatIceCreamYellow},
    {&sEggsBuyButt::MouthEgg,
     {&sEggsBuyButt::Tooth, &sEggsBuyButt::ToothFragileTeeth, &sEggsBuyButt::BrokenTooth,
      &sEggsBuyButt::ArtificialTooth, &sEggsBuyButt::CleanTooth, &sEggsBuyButt::DirtyTooth},
     &sEggsBuyButt::DirtyToothYellow},
    {&sEggsBuyButt::SpaceEgg,
     {&sEggsBuyButt::Star, &sEggsBuyButt::CrescentMoonNights, &sEggsBuyButt::Cloud, &sEggsBuyButt::Uranus,
      &sEggsBuyButt::Earth, &sEggsBuyButt::Rainbow},
     &sEggsBuyButt::RainbowYellow},
    {&sEggsBuyButt::ZooEgg,
     {&sEggsBuyButt::Sheep, &sEggsBuyButt::Monkey, &sEggsBuyButt::Elephant, &sEggsBuyButt::Giraffe,
      &sEggsBuyButt::Raccoon, &sEggsBuyButt::Panda},
     &sEggsBuyButt::PandaYellow},
}};

const EggPictures& PicturesOf(int egg) {
  // Must come before the cast: a negative egg would turn into a huge size_t and index far outside
  // the table.
  EggCatalogue::At(egg);  // range check
  return kPictures[static_cast<std::size_t>(egg)];
}
}  // namespace

// Repeats the initial values given in the class, so a new static field needs its default in both
// places.
void sEggsBuyButt::ResetStatics() {
  EggName = "PlantsEgg";
  EggPrice = 300;
  BMtEggPrice = 0;
  EggsToOpen = 1;
  currentEgg = 0;
  boost3Eggopen = boostFastopen = BboostFastopen = boostAutoopen = false;
  boostLegendaryopen = boostMythicopen = boostVIPopen = false;
}

// Both spans start on arrays inside this object, so they can be indexed before an egg is bound. A
// span owns nothing; whatever it is bound to must outlive its use.
sEggsBuyButt::sEggsBuyButt() {
  cntrlPetsTaken = unboundPetsTaken_;
  cntrlNextCard = unboundNextCard_;
}

const Sprite& sEggsBuyButt::EggPicture(int egg) const { return this->*PicturesOf(egg).egg; }
const Sprite& sEggsBuyButt::PetPicture(int egg, int rarity) const {
  EggCatalogue::RarityName(rarity);  // range check
  return this->*PicturesOf(egg).pets[static_cast<std::size_t>(rarity)];
}
const Sprite& sEggsBuyButt::VipSecondPicture(int egg) const { return this->*PicturesOf(egg).vipSecond; }

void sEggsBuyButt::Start() {
  currentEgg = 0;
  // SwitchBetweenEggs below already runs SliderEggs once; this is a further run three seconds
  // later.
  Invoke("SliderEggs", 3.0f, [this] { SliderEggs(); });
  SwitchBetweenEggs();
  Invoke("EverySecondeReal", 1.0f, [this] { EverySecondeReal(); });
}

// With EggPrice 300 and EggsToOpen 3 the label gets the text for 900. BMtEggPrice changes only
// when Band accepts the price, and the label only when Text returns a value; otherwise each keeps
// what it had.
void sEggsBuyButt::WritePriceLabel(Text& label) {
  const float price = EggPrice * static_cast<float>(EggsToOpen);
  float divisor = 0;
  const char* suffix = nullptr;
  if (AmountFormat::Band(price, divisor, suffix)) BMtEggPrice = price / divisor;
  if (auto text = AmountFormat::Text(price)) label.text = *text;
}

void sEggsBuyButt::SwitchBetweenEggs() {
  const int c = currentEgg;
  EggSelectedPetsTaken();

  // Egg c needs level c + 1, so egg 0 needs level 1 and egg 9 level 10. Too low a level only shows
  // the panel; the price and pictures below are still updated.
  if (VarCntrl::LvL < c + 1) {
    RequireField(PanelReqLvL, "PanelReqLvL").SetActive(true);
    RequireField(TextReqLVL, "TextReqLVL").text = NumberText::Integer(c + 1);
  } else {
    RequireField(PanelReqLvL, "PanelReqLvL").SetActive(false);
  }

  GameObject& left = RequireField(LeftButton, "LeftButton");
  GameObject& right = RequireField(RightButton, "RightButton");
  if (c == 0)
    left.SetActive(false);
  else if (c == 9)
    right.SetActive(false);
  // Brings back an arrow hidden at an end: going from 0 to 1 shows the left one again, from 9 to 8
  // the right one.
  if (c != 0) left.SetActive(true);
  if (c != 9) right.SetActive(true);

  EggName = std::string(EggCatalogue::At(c).name);
  FindComponent<Text>("TextCurrentEgg").text = NumberText::Integer(c);
  // Turns the stored name back into an index; value() throws if the catalogue has no such name.
  const int k = EggCatalogue::IndexOf(EggName).value();
  EggPrice = EggCatalogue::At(k).price;
  // EggPrice has to be set before this call, as the label is computed from it.
  WritePriceLabel(RequireField(TxEggPrice, "TxEggPrice"));

  EggPetsImages[0] = EggPicture(k);
  for (int r = 0; r < EggCatalogue::kRarities; ++r)
    EggPetsImages[static_cast<std::size_t>(r) + 1] = PetPicture(k, r);
  EggSelected = k;
  for (int r = 0; r < EggCatalogue::kRarities; ++r)
    SetPicture(GameObject::FindRequired("PetStat" + std::to_string(r)), PetPicture(k, r));

  for (const char* place : {"Egg1", "Egg2", "Egg3"})
    SetPicture(GameObject::FindRequired(place), EggPetsImages[0]);

  // These run last, when currentEgg, EggSelected and the pictures already describe the new egg.
  SliderEggs();
  SleepyEggs();
}

// From 8 the step still reaches 9, the last egg; at 9 the call does nothing.
void sEggsBuyButt::RightButt() {
  if (currentEgg > 8) return;
  currentEgg += 1;
  SwitchBetweenEggs();
}

void sEggsBuyButt::LeftButt() {
  if (currentEgg <= 0) return;
  currentEgg -= 1;
  SwitchBetweenEggs();
}

// The delayed switch reads currentEgg when it runs, so a change within the 0.1 seconds is what
// gets shown.
void sEggsBuyButt::CallerSwitchBetweenEggs() {
  Invoke("SwitchBetweenEggs", 0.1f, [this] { SwitchBetweenEggs(); });
}

}  // namespace hatchery
