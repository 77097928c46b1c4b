/*
 * Assembles an egg panel by hand: named labels, images and toggles first, then the shop with its
 * references, then the boosts if wanted. All of this happens inside the scene loader, and one
 * fixed step follows, so the components start against a finished scene. The other helpers look up
 * objects, run a hatch and choose a random seed.
 */
#include "EggPanelTest.h"

#include "platform/system/Random.h"

namespace hatchery::test {

namespace {
// Returns the component, not the object, so that a caller can set a field or keep a pointer in the
// same statement.
template <class T>
T& Add(Scene& s, const std::string& name, GameObject* parent = nullptr) {
  return s.CreateObject(name, parent).AddComponent<T>();
}
// Starts inactive, so a test that finds the object active knows it was switched on later.
GameObject& Hidden(Scene& s, const std::string& name) {
  GameObject& o = s.CreateObject(name);
  o.SetActive(false);
  return o;
}
}  // namespace

void EggPanelTest::Build(bool withBoosts) {
  LoadScene("EggPanel", [this, withBoosts](Scene& s) {
    Add<Text>(s, "TextCurrentEgg");
    Add<Text>(s, "TxBuy").text = "Buy";
    // PetStat and NextPet count from 0 but Egg counts from 1; objects are found by these exact
    // names.
    for (int i = 0; i < 6; ++i) Add<Image>(s, "PetStat" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) Add<SpriteRenderer>(s, "Egg" + std::to_string(i));
    for (int i = 0; i < 3; ++i) Add<Image>(s, "NextPet" + std::to_string(i));
    for (const char* name : {"LegendaryImage", "MythicImage", "VIPImage"}) Add<Image>(s, name);
    for (BoostChoice choice : kBoostChoices) {
      const BoostChoiceObjects& o = ObjectsOf(choice);
      Add<Toggle>(s, o.toggle);
      Add<Image>(s, o.largeBackground);
      Add<Image>(s, o.smallBackground);
      Add<Text>(s, o.countLabel);
    }

    GameObject& panel = s.CreateObject("EggsPanel");
    shop = &panel.AddComponent<sEggsBuyButt>();
    shop->PanelNoEngouchCoins = &Hidden(s, "PanelNoEngouchCoins");
    shop->PanelDeleteSomePets3 = &Hidden(s, "PanelDeleteSomePets3");
    shop->BoostsICON = &s.CreateObject("BoostsICON");
    shop->RightButton = &s.CreateObject("RightButton");
    shop->LeftButton = &s.CreateObject("LeftButton");
    // A parent must be assigned before the line that passes it to Add, otherwise the child would
    // be created with a null parent.
    shop->ObjTxEggPrice = &s.CreateObject("ObjTxEggPrice");
    shop->TxEggPrice = &Add<Text>(s, "TxEggPrice", shop->ObjTxEggPrice);
    shop->PanelReqLvL = &Hidden(s, "PanelReqLvL");
    shop->TextReqLVL = &Add<Text>(s, "TextReqLVL", shop->PanelReqLvL);
    shop->EXPup = &Hidden(s, "EXPup");
    shop->EXPup2 = &Hidden(s, "EXPup2");
    shop->EXPup3 = &Hidden(s, "EXPup3");
    shop->TxEXPup = &Add<Text>(s, "TxEXPup", shop->EXPup);
    shop->TxEXPup2 = &Add<Text>(s, "TxEXPup2", shop->EXPup2);
    shop->TxEXPup3 = &Add<Text>(s, "TxEXPup3", shop->EXPup3);
    shop->PetStats5 = s.FindIncludingInactive("PetStat5")->GetComponent<Image>();
    shop->SleepyEggsGroup = &Hidden(s, "SleepyEggsGroup");
    shop->TxSleepyEggsTime = &Add<Text>(s, "TxSleepyEggsTime", shop->SleepyEggsGroup);
    shop->WakeUpPanel = &Hidden(s, "WakeUpPanel");
    shop->NeedMoreGemsPanel = &Hidden(s, "NeedMoreGemsPanel");
    shop->EGGsSlider = &Add<Slider>(s, "EGGsSlider");
    shop->EGGsSlider->maxValue = 25;
    shop->TxEGGsSlider = &Add<Text>(s, "TxEGGsSlider");

    if (withBoosts) {
      GameObject& group = s.CreateObject("Boosts");
      boosts = &group.AddComponent<Boosts>();
      // Shop and boosts share one price label, so either can overwrite what the other wrote.
      boosts->TxEggPrice = shop->TxEggPrice;
      boosts->TxBuyButt = s.FindIncludingInactive("TxBuy")->GetComponent<Text>();
      group.AddComponent<TxAvaiable3EggsToOpen>();
    }
  });
  Steps(1);
}

void EggPanelTest::TearDown() {
  // Searching backwards from position 0 can match only at the start of the line, so an "E "
  // further in does not count.
  for (const std::string& line : log) EXPECT_NE(line.rfind("E ", 0), 0u) << line;
  EngineTest::TearDown();
}

GameObject& EggPanelTest::Object(const std::string& name) const {
  // Includes inactive objects, so tests can inspect panels that are hidden.
  GameObject* o = Engine::Get().activeScene()->FindIncludingInactive(name);
  if (!o) throw MissingObjectError(name);
  return *o;
}

void EggPanelTest::BuyAndHatch() {
  shop->OnClick();
  Steps(261);
}

// The upper bound of Range is exclusive, so the code must be 1 to 19; for another value the loop
// would not end.
void EggPanelTest::SeedForRoll(int code) {
  for (std::uint32_t seed = 1;; ++seed) {
    Random::InitState(seed);
    if (Random::Range(1, 20) == code) {
      Random::InitState(seed);
      return;
    }
  }
}

}  // namespace hatchery::test
