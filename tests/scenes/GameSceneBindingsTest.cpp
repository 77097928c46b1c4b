// The bindings table against the real "GameScene": every control fires its row's calls in order and
// nothing else, the README's table is the table, and what some of the calls do shows on the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "pets/SlotsManager.h"
#include "platform/engine/Engine.h"
#include "platform/system/Configuration.h"
#include "platform/system/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/GameSceneBindings.h"
#include "scenes/SceneKit.h"
#include "support/SourceTree.h"

namespace hatchery {
namespace {

class GameSceneBindingsTest : public test::GameSceneFixture {
 protected:
  void TearDown() override {
    // The watcher that ExpectEachControlFiresItsRow installs refers to a vector local to that
    // function, and a failed ASSERT there returns before the watcher is removed. Dropping it here
    // keeps later clicks from writing to a vector that is gone.
    scenes::WatchBindings(nullptr);
    GameSceneFixture::TearDown();
  }
};

TEST_F(GameSceneBindingsTest, EveryControlFiresTheCallsOfItsRowInOrderAndNothingElse) {
  Scene& scene = Open();
  // The scene has to open without errors first, otherwise the handlers would be run on a scene
  // that is already broken.
  ASSERT_EQ(Errors(), std::vector<std::string>{});
  test::ExpectEachControlFiresItsRow(scene, scenes::GameSceneBindings());
}

TEST_F(GameSceneBindingsTest, TheReadmeShowsTheTable) {
  const std::vector<std::string> readme = test::ReadmeTableLines("### Bindings of the game scene");
  const std::vector<std::string> table = scenes::MarkdownLines(scenes::GameSceneBindings());
  // The joined lines serve only the failure message, which prints the whole table ready to be
  // copied into the README.
  std::string wanted;
  for (const std::string& line : table) wanted += line + "\n";
  EXPECT_EQ(readme, table) << "README.md, \"### Bindings of the game scene\", should read:\n" << wanted;
}

// Calls whose loss no other test would see.
TEST_F(GameSceneBindingsTest, ClosingThePetsPanelTurnsTheTrashButtonBackToSelecting) {
  // Three pets fill the first slots, so Slot0 and Slot1 both have a pet to click.
  for (int i = 0; i < 3; ++i) PetsAdder::AddPet("Tree", "Rare", 20);
  Open();
  RunFor(3);
  Click("PetsButt");
  Click("Slot0");
  Click("TrashButt");
  ASSERT_EQ(SlotsManager::MouseStats, "Deleting");
  // The mode is now "Deleting", so this click marks pet 1, where the click on Slot0 selected.
  // Closing the panel must undo both the mark and the mode.
  Click("Slot1");
  Click("PetsClose");
  EXPECT_EQ(SlotsManager::MouseStats, "Selecting");
  EXPECT_EQ(ComponentOf<Image>("TrashButt").color, Color::White());
  EXPECT_FALSE(Pets::oSelectedToDeleted[1]);
  EXPECT_EQ(ComponentOf<Image>("PetsGlobal").sprite.name, "");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GameSceneBindingsTest, OpeningTheLevelPanelShowsTheExpOfTheLevel) {
  Open();
  RunFor(2);
  // The value changes only after the scene has run for two seconds, so 1234 can reach the label
  // and the slider only from this point on, through the click and the three frames that follow it.
  VarCntrl::EXP = 1234;
  Click("LevelButt");
  EXPECT_EQ(ComponentOf<Text>("txEXP").text, "1234/2500 EXP");
  EXPECT_EQ(ComponentOf<Slider>("ReqEXPSlider").value(), 1234);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GameSceneBindingsTest, TheEggArrowsShowTheCardsOfTheNewEgg) {
  Open();
  RunFor(2);
  Click("EggsButt");
  Click("RightButton");  // the Fruits Egg, still locked: the level panel's arrows cover the panel's
  EXPECT_EQ(ComponentOf<Image>("LegendaryImage").sprite, ComponentOf<Image>("PetStat3").sprite);
  EXPECT_EQ(ComponentOf<Image>("MythicImage").sprite.name, "Watermelon");
  // Going back one egg must bring the earlier cards back, so the mythic card changes from
  // "Watermelon" to "LakeFlower".
  Click("ReqLvLLeft");
  EXPECT_EQ(ComponentOf<Image>("MythicImage").sprite.name, "LakeFlower");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GameSceneBindingsTest, ThePointerModeButtonsSetWhatAClickOnASlotDoes) {
  PetsAdder::AddPet("Tree", "Rare", 20);
  Open();
  RunFor(2);
  Click("PetsButt");
  EXPECT_EQ(ComponentOf<Image>("SelectModeButt").color, scenes::Style::Green);
  Click("MarkModeButt");
  EXPECT_EQ(SlotsManager::MouseStats, "Deleting");
  EXPECT_EQ(ComponentOf<Image>("MarkModeButt").color, scenes::Style::Red);
  EXPECT_EQ(ComponentOf<Image>("SelectModeButt").color, scenes::Style::Grey);
  Click("Slot0");
  EXPECT_TRUE(Pets::oSelectedToDeleted[0]) << "a click marks the pet";
  EXPECT_NE(GameObject::Find("DeleteButt1"), nullptr);
  // The swap button goes to the other mode each time: "Deleting" to "Selecting" and back. The test
  // ends the pair in "Deleting" so that the click on SelectModeButt has a mode to change.
  Click("SwapModeButt");
  EXPECT_EQ(SlotsManager::MouseStats, "Selecting");
  Click("SwapModeButt");
  EXPECT_EQ(SlotsManager::MouseStats, "Deleting");
  Click("SelectModeButt");
  EXPECT_EQ(SlotsManager::MouseStats, "Selecting");
  // The same slot was marked by the earlier click, and now it is selected, which shows that the
  // mode alone decides what a click does.
  Click("Slot0");
  EXPECT_TRUE(Pets::oSelected[0]);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GameSceneBindingsTest, TheRateButtonOpensTheStorePageOfTheSettings) {
  std::vector<std::string> opened;
  Device::SetUrlOpener([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  Open();
  RunFor(2);
  // The address is set after the scene is built, so the test passes only if the button reads the
  // setting when it is clicked.
  Configuration::Set("StorePageUrl", "https://store.example.invalid/hatchery");
  Click("StorePageButt");
  // The opener holds a reference to the local vector, so it must be removed before the test
  // returns.
  Device::SetUrlOpener(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.invalid/hatchery"});
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hatchery
