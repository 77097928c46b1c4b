#pragma once
#include <array>
#include <span>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The egg panel: the egg shop state, the egg switch, the purchase and hatch machine, the progress
// slider with its card rewards and the sleep of the last egg.
//
// Found by name while it runs (active objects): "TextCurrentEgg" and "TxBuy" (Text), "PetStat0" to
// "PetStat5" and "NextPet0" to "NextPet2" (Image), "Egg1" to "Egg3" (Image or SpriteRenderer). The hatch
// runs on this component's fixed steps, so it pauses while the panel's object is hidden.
class sEggsBuyButt : public Component {
 public:
  // Egg shop state, for the whole process; nothing saves it.
  static inline std::string EggName = "PlantsEgg";
  static inline float EggPrice = 300;
  static inline float BMtEggPrice = 0;
  static inline int EggsToOpen = 1;
  static inline int currentEgg = 0;
  static inline bool boost3Eggopen = false;
  static inline bool boostFastopen = false;
  static inline bool BboostFastopen = false;  // fast open armed for the next hatch
  static inline bool boostAutoopen = false;
  static inline bool boostLegendaryopen = false;
  static inline bool boostMythicopen = false;
  static inline bool boostVIPopen = false;
  static void ResetStatics();

  // Scene references, set by the scene builder.
  GameObject* PanelDeleteSomePets3 = nullptr;
  GameObject* PanelNoEngouchCoins = nullptr;
  GameObject* BoostsICON = nullptr;
  GameObject* RightButton = nullptr;
  GameObject* LeftButton = nullptr;
  Text* TxEggPrice = nullptr;
  GameObject* ObjTxEggPrice = nullptr;  // while active, the current egg can be bought
  GameObject* PanelReqLvL = nullptr;
  Text* TextReqLVL = nullptr;
  GameObject* EXPup = nullptr;
  GameObject* EXPup2 = nullptr;
  GameObject* EXPup3 = nullptr;
  Text* TxEXPup = nullptr;
  Text* TxEXPup2 = nullptr;
  Text* TxEXPup3 = nullptr;
  Image* PetStats5 = nullptr;
  GameObject* SleepyEggsGroup = nullptr;
  Text* TxSleepyEggsTime = nullptr;
  GameObject* WakeUpPanel = nullptr;
  GameObject* NeedMoreGemsPanel = nullptr;
  Slider* EGGsSlider = nullptr;
  Text* TxEGGsSlider = nullptr;

  // Pictures of every egg and pet, plus a second picture of each VIP pet shown until it is hatched.
  // The scene may replace them; by default each is the picture of that name.
  Sprite PlantsEgg{"PlantsEgg"};
  Sprite BubbleGrass{"BubbleGrass"}, Tree{"Tree"}, RainPlant{"RainPlant"}, Flower{"Flower"},
      LakeFlower{"LakeFlower"}, SunFlower{"SunFlower"}, SunFlowerYellow{"SunFlowerYellow"};
  Sprite FruitsEgg{"FruitsEgg"};
  Sprite Apple{"Apple"}, Pineapple{"Pineapple"}, Avocado{"Avocado"}, Mamoncillos{"Mamoncillos"},
      Watermelon{"Watermelon"}, Blueberry{"Blueberry"}, BlueberryYellow{"BlueberryYellow"};
  Sprite VegetablesEgg{"VegetablesEgg"};
  Sprite Fennel{"Fennel"}, Corn{"Corn"}, Onions{"Onions"}, Aubergine{"Aubergine"}, Radish{"Radish"},
      Tomato{"Tomato"}, TomatoYellow{"TomatoYellow"};
  Sprite BeachEgg{"SummerEgg"};
  Sprite BeachBall{"BeachBall"}, Sufboard{"Sufboard"}, Juice{"Juice"}, SandBucket{"SandBucket"}, Sun{"Sun"},
      StarFish{"StarFish"}, StarFishYellow{"StarFishYellow"};
  Sprite SushiEgg{"SushiEgg"};
  Sprite MeatShsui{"MeatShsui"}, FishSushi{"FishSushi"}, LettuceShushi{"LettuceShushi"}, TVshushi{"TVshushi"},
      MeatBallsSushi{"MeatBallsSushi"}, RiceFish{"RiceFish"}, RiceFishYellow{"RiceFishYellow"};
  Sprite BreakFastEgg{"BreakFastEgg"};
  Sprite Croissant{"Croissant"}, MilkCup{"MilkCup"}, Cookie{"Cookie"}, Milk{"Milk"}, FriedEgg{"FriedEgg"},
      Tea{"Tea"}, TeaYellow{"TeaYellow"};
  Sprite IceCreamEgg{"IceCreamEgg"};
  Sprite Milkshake{"Milkshake"}, StickIceCream{"StickIceCream"}, CupIceCream{"CupIceCream"},
      DoubleBallIceCream{"DoubleBallIceCream"}, BigIceCream{"BigIceCream"}, CatIceCream{"CatIceCream"},
      CatIceCreamYellow{"CatIceCreamYellow"};
  Sprite MouthEgg{"MouthEgg"};
  Sprite Tooth{"Tooth"}, ToothFragileTeeth{"ToothFragileTeeth"}, BrokenTooth{"BrokenTooth"},
      ArtificialTooth{"ArtificialTooth"}, CleanTooth{"CleanTooth"}, DirtyTooth{"DirtyTooth"},
      DirtyToothYellow{"DirtyToothYellow"};
  Sprite SpaceEgg{"SpaceEgg"};
  Sprite Star{"Star"}, CrescentMoonNights{"CrescentMoonNights"}, Cloud{"Cloud"}, Uranus{"Uranus"},
      Earth{"Earth"}, Rainbow{"Rainbow"}, RainbowYellow{"RainbowYellow"};
  Sprite ZooEgg{"ZooEgg"};
  Sprite Sheep{"Sheep"}, Monkey{"Monkey"}, Elephant{"Elephant"}, Giraffe{"Giraffe"}, Raccoon{"Raccoon"},
      Panda{"Panda"}, PandaYellow{"PandaYellow"};

  // The current egg's pictures: 0 the egg, r + 1 its pet of rarity r.
  std::array<Sprite, 7> EggPetsImages{};
  int EggSelected = 0;

  // Hatch state.
  bool counter = false;  // a hatch is running
  float a = 0;           // hatch step, 0 while idle
  int cE = 0;            // rarity code of the running purchase

  // The selected egg's collection marks and card queue; ten zeros until the first binding.
  std::span<int> cntrlPetsTaken;
  std::span<int> cntrlNextCard;

  sEggsBuyButt();

  void Start() override;
  void FixedUpdate() override;

  void SwitchBetweenEggs();
  void RightButt();
  void LeftButt();
  void CallerSwitchBetweenEggs();

  void OnClick();
  void Buying();

  void EggSelectedPetsTaken();
  void SliderEggs();

  void EverySecondeReal();
  void SleepyEggs();
  void SleepyEggWakeUp();

  // Picture fields by egg index (the egg, its pet of a rarity, its VIP second picture).
  const Sprite& EggPicture(int egg) const;
  const Sprite& PetPicture(int egg, int rarity) const;
  const Sprite& VipSecondPicture(int egg) const;

  // Writes the price of EggsToOpen current eggs in the amount format, keeping BMtEggPrice.
  static void WritePriceLabel(Text& label);

 private:
  void Refuse();
  void HatchStep();
  void Reveal();
  void EndHatch();
  void IdleLayout();
  void CollectionPictures();
  void GiveCard(int egg);
  void ShowQueue();

  std::array<int, 10> unboundPetsTaken_{};
  std::array<int, 10> unboundNextCard_{};
  float HsleepyEgg = 0, MsleepyEgg = 0, SsleepyEgg = 0;
};

// The sleep countdown as h:m:s, each part at least two characters.
std::string SleepCountdownText(float seconds, float& hours, float& minutes, float& secs);

}  // namespace hatchery
