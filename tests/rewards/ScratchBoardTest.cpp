// The scratch card's board: the draw and the pictures of the cells, scratching them in and out of the
// scratch mode, the full card's prize and the controller's watch on the scratch button.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "ScratchPanelFixture.h"
#include "core/VarCntrl.h"
#include "pets/SlotsManager.h"
#include "platform/engine/Engine.h"
#include "rewards/ScratchColours.h"

namespace hatchery {
namespace {

using test::ScratchPanelTest;
namespace Colours = ScratchColours;

// A card whose cells hold the given kinds in turn, so the board start draws none.
void Card(std::initializer_list<const char*> kinds) {
  // The kinds repeat over the cells: of five kinds, cell 5 holds the first again, and a single
  // kind fills the whole card. The list must not be empty, because the index is taken modulo its
  // size.
  std::size_t i = 0;
  for (std::string& cell : VarCntrl::RewardsNames) cell = *(kinds.begin() + i++ % kinds.size());
}

TEST_F(ScratchPanelTest, ANewPlayersCardIsDrawnAtTheFirstBoardStartAndShown) {
  Build();
  Open();
  for (std::size_t i = 0; i < 16; ++i) {
    const std::string& kind = VarCntrl::RewardsNames[i];
    // "Unknow" marks a cell not yet drawn, and "Gift" is the picture the scene gives a cell before
    // the board fills it.
    EXPECT_NE(kind, "Unknow") << i;
    EXPECT_NE(ImageOf("RewardSlot" + std::to_string(i)).sprite.name, "Gift") << kind;
  }
  EXPECT_FALSE(ObjReward::CanReset);
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(Object(Cover(i)).activeSelf());
  EXPECT_EQ(TextOf("TxReward0to16"), "0/16");
  EXPECT_EQ(TextOf("TxAvailableScratches"), "0");
}

TEST_F(ScratchPanelTest, EachKindShowsItsPictureQuantityAndColours) {
  struct Case {
    const char* kind;
    const char* picture;
    const char* quantity;
    Color quantityColour;
  };
  const Case cases[] = {
      {"3EggsOpen", "Boost3Eggs", "5", Colours::White},
      {"FastOpen", "BoostFastOpen", "15", Colours::White},
      {"AutoOpen", "BoostAutoOpen", "10", Colours::White},
      {"Gems", "Gem", "1", Colours::Green},
  };
  Card({"3EggsOpen", "FastOpen", "AutoOpen", "Gems", "Unknow"});
  Build();
  // Set between the build and the opening, because the first frame in Open() runs the board's
  // start. Text that survives it shows that the start did not write to this cell.
  Object("RewardText4").RequireComponent<Text>().text = "kept";
  Open();
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.kind);
    const std::string n = std::to_string(i);
    EXPECT_EQ(ImageOf("RewardSlot" + n).sprite.name, c.picture);
    EXPECT_EQ(ImageOf("RewardSlot" + n).color, Colours::White);
    EXPECT_EQ(TextOf("RewardText" + n), c.quantity);
    EXPECT_EQ(Object("RewardText" + n).RequireComponent<Text>().color, c.quantityColour);
  }
  // Any other kind leaves its cell as the scene made it.
  EXPECT_EQ(ImageOf("RewardSlot4").sprite.name, "Gift");
  EXPECT_EQ(TextOf("RewardText4"), "kept");
}

// The Legendary pet of the level's egg, tinted by whether it was hatched; past level 9 the last egg's.
TEST_F(ScratchPanelTest, ALegendaryCellShowsThePetOfTheLevelTintedByItsDiscovery) {
  struct Case {
    int level;
    int hatchedEgg;  // the egg whose Legendary pet was hatched, or -1
    const char* picture;
    Color tint;
  };
  // Level n shows egg n - 1: level 2 shows egg 1, which is hatched here and so white. At level 9
  // the hatched egg is 7 but the pet shown is egg 8's, so it stays black. Levels 11 and 0 lie
  // outside the ten and both fall to egg 9.
  const Case cases[] = {
      {1, -1, "Flower", Colours::Black},  {2, 1, "Mamoncillos", Colours::White},
      {9, 7, "Uranus", Colours::Black},   {10, 9, "Giraffe", Colours::White},
      {11, 9, "Giraffe", Colours::White}, {0, -1, "Giraffe", Colours::Black},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Each case starts from fresh state. The last one depends on it: level 0 shows the Giraffe of
    // egg 9 in black, so the hatch flag that the two cases before it set on that egg must be gone.
    EngineTest::TearDown();
    EngineTest::SetUp();
    Card({"LegendaryPet"});
    VarCntrl::LvL = c.level;
    // Index 3 of an egg's row is its Legendary pet.
    if (c.hatchedEgg >= 0) VarCntrl::PetsTaken(c.hatchedEgg)[3] = 1;
    Build();
    Open();
    EXPECT_EQ(ImageOf("RewardSlot0").sprite.name, c.picture);
    EXPECT_EQ(ImageOf("RewardSlot0").color, c.tint);
    EXPECT_EQ(TextOf("RewardText0"), "");
  }
}

TEST_F(ScratchPanelTest, TheLegendaryTintFollowsTheHatchEveryFrameWithinTheTenLevels) {
  Card({"LegendaryPet", "Gems"});
  VarCntrl::LvL = 5;
  Build();
  Open();
  Image& legendary = ImageOf("RewardSlot0");
  EXPECT_EQ(legendary.color, Colours::Black);
  // Level 5 shows egg 4, so this is the flag the tint follows.
  VarCntrl::PetsTaken4[3] = 1;
  Frames(1);
  EXPECT_EQ(legendary.color, Colours::White);
  // Only cells that hold a Legendary pet, and only at levels 1 to 10.
  ImageOf("RewardSlot1").color = Colours::Gray;
  VarCntrl::LvL = 11;
  // Gray is neither of the two tints a Legendary picture gets, so a picture still gray after the
  // frame was not written to.
  legendary.color = Colours::Gray;
  Frames(1);
  EXPECT_EQ(legendary.color, Colours::Gray);
  EXPECT_EQ(ImageOf("RewardSlot1").color, Colours::Gray);
}

TEST_F(ScratchPanelTest, ScratchingACellGrantsItsRewardAndUncoversIt) {
  Card({"3EggsOpen", "FastOpen", "AutoOpen", "Gems", "LegendaryPet", "Bogus"});
  VarCntrl::Scratches = 10;
  VarCntrl::LvL = 3;
  Build();
  Open();
  // The boosts are compared with their counts before the scratching, so the test does not depend
  // on what a new player starts with.
  const int eggs3 = VarCntrl::Available3EggsOpenBoost, fast = VarCntrl::AvailableFastOpenBoost,
            automatic = VarCntrl::AvailableAutoOpenBoost;
  for (int cell = 0; cell < 6; ++cell) Scratch(cell);
  EXPECT_EQ(VarCntrl::Available3EggsOpenBoost, eggs3 + 5);
  EXPECT_EQ(VarCntrl::AvailableFastOpenBoost, fast + 15);
  EXPECT_EQ(VarCntrl::AvailableAutoOpenBoost, automatic + 10);
  EXPECT_EQ(VarCntrl::Gems, 1);
  // A card is counted under level - 1, so level 3 raises index 2.
  EXPECT_EQ(VarCntrl::AvailableLegendaryCard, (std::array<int, 10>{0, 0, 1}));
  EXPECT_TRUE(LogContains("nothing."));  // the unknown kind still counts as opened
  EXPECT_EQ(VarCntrl::Scratches, 4);
  EXPECT_EQ(VarCntrl::Scratches0to16, 6);
  // Counts the cells opened since the last collection, not gems won: one cell of the six held
  // Gems, and the counter reads 6.
  EXPECT_EQ(VarCntrl::GemsRewardScratch, 6);
  EXPECT_EQ(TextOf("Tx20Gem"), "+6");
  EXPECT_EQ(TextOf("TxReward0to16"), "6/16");
  EXPECT_EQ(TextOf("TxAvailableScratches"), "4");
  for (int cell = 0; cell < 16; ++cell) {
    EXPECT_EQ(Object(Cover(cell)).activeSelf(), cell >= 6) << cell;
    // True means still covered, so this stored state must agree with the cover on show, cell by
    // cell.
    EXPECT_EQ(VarCntrl::ScratchHiders[static_cast<std::size_t>(cell)], cell >= 6) << cell;
  }
  EXPECT_EQ(ImageOf("ButtReward0to16").color, Colours::Gray);
}

TEST_F(ScratchPanelTest, OutsideTheScratchModeACellIgnoresTheClick) {
  Card({"Gems"});
  VarCntrl::Scratches = 3;
  Build();
  Open();
  for (const char* mode : {"Selecting", "Deleting"}) {
    SlotsManager::MouseStats = mode;
    // Clicked directly, because Scratch() would first switch to the scratch mode. The button
    // itself accepts the click; it is the cell that must leave the count and its cover alone.
    Click(Cover(2));
    EXPECT_EQ(VarCntrl::Scratches, 3) << mode;
    EXPECT_EQ(VarCntrl::Scratches0to16, 0) << mode;
    EXPECT_TRUE(Object(Cover(2)).activeSelf()) << mode;
  }
}

TEST_F(ScratchPanelTest, ALegendaryCellPastLevelTenGrantsNoCardButCounts) {
  Card({"LegendaryPet"});
  VarCntrl::Scratches = 1;
  VarCntrl::LvL = 11;
  Build();
  Open();
  Scratch(0);
  // The ten counters belong to levels 1 to 10, so level 11 has none to raise. The cell is still
  // opened and counted.
  EXPECT_EQ(VarCntrl::AvailableLegendaryCard, (std::array<int, 10>{}));
  EXPECT_EQ(VarCntrl::Scratches0to16, 1);
  EXPECT_FALSE(Object(Cover(0)).activeSelf());
}

// The controller ends the scratch mode once no scratch is left.
TEST_F(ScratchPanelTest, TheScratchButtonIsYellowWhileScratchesLastAndGrayAfter) {
  Card({"Gems"});
  VarCntrl::Scratches = 1;
  Build();
  Open();
  EXPECT_EQ(ImageOf("ScratchButt").color, Colours::Yellow);
  Click("ScratchButt");
  EXPECT_EQ(TextOf("TxScratchButt"), "Choose a Reward to Scratch!");
  // Click() also runs a frame, and in it the controller sees the count at zero. The button's
  // colour, the mode and the label can therefore be checked right away.
  Click(Cover(0));
  EXPECT_EQ(VarCntrl::Scratches, 0);
  EXPECT_EQ(ImageOf("ScratchButt").color, Colours::Gray);
  EXPECT_EQ(SlotsManager::MouseStats, "Selecting");
  EXPECT_EQ(TextOf("TxScratchButt"), "Scratch!");
  Click(Cover(1));  // no longer scratching
  EXPECT_EQ(VarCntrl::Scratches0to16, 1);
}

TEST_F(ScratchPanelTest, TheSixteenthCellMakesThePrizeCollectableForTheEggOfTheMultiplier) {
  // The multiplier is matched as a power of two: 1 is egg 0, 8 is egg 3 and 512 is egg 9. A value
  // that is no such power, like 3, falls to the last egg.
  const std::pair<int, std::size_t> multipliers[] = {{1, 0}, {8, 3}, {512, 9}, {3, 9}};
  for (auto [rebirths, egg] : multipliers) {
    SCOPED_TRACE(rebirths);
    EngineTest::TearDown();
    EngineTest::SetUp();
    Card({"Gems", "FastOpen"});
    // More scratches than cells, so the mode does not end for lack of them before the card is
    // full.
    VarCntrl::Scratches = 20;
    VarCntrl::Rebirths = rebirths;
    // Cleared by hand, so that the change to true can only come from the sixteenth cell.
    VarCntrl::AvaliableReward = false;
    Build();
    Open();
    for (int cell = 0; cell < 15; ++cell) Scratch(cell);
    EXPECT_FALSE(VarCntrl::AvaliableReward);
    EXPECT_EQ(ImageOf("ButtReward0to16").color, Colours::Gray);
    Scratch(15);
    EXPECT_TRUE(VarCntrl::AvaliableReward);
    EXPECT_EQ(ImageOf("ButtReward0to16").color, Colours::Green);
    EXPECT_EQ(ImageOf("MythicPetRewardPanel").color, Colours::Green);
    EXPECT_EQ(TextOf("TxReward0to16"), "16/16");

    Click("ButtReward0to16");
    std::array<int, 10> cards{};
    cards[egg] = 1;
    EXPECT_EQ(VarCntrl::AvailableMythicCard, cards);
    EXPECT_TRUE(LogContains("Get Reward"));
    EXPECT_FALSE(VarCntrl::AvaliableReward);
    EXPECT_EQ(VarCntrl::GemsRewardScratch, 0);
    EXPECT_EQ(ImageOf("ButtReward0to16").color, Colours::Gray);
    EXPECT_EQ(ImageOf("ButtResetRewards").color, Colours::Green);
    EXPECT_EQ(ImageOf("MythicPetRewardPanel").color, Colours::Gray);
    // Collecting clears the gem counter but not the number of opened cells; the card stays full
    // until it is reset.
    EXPECT_EQ(TextOf("TxReward0to16"), "16/16");
    Click("ButtReward0to16");  // collected: nothing more
    EXPECT_EQ(VarCntrl::AvailableMythicCard, cards);
  }
}

// After a period end has made the reward available.
TEST_F(ScratchPanelTest, CollectingEarlyGivesNoCardButLetsTheCardBeReset) {
  Card({"Gems"});
  VarCntrl::Scratches = 20;
  Build();
  Open();
  for (int cell = 0; cell < 10; ++cell) Scratch(cell);
  // Set by hand in place of a period end. With 10 of 16 cells open the click uses up the reward
  // and turns the reset button green, but the Mythic card is kept for a full card.
  VarCntrl::AvaliableReward = true;
  Click("ButtReward0to16");
  EXPECT_EQ(VarCntrl::AvailableMythicCard, (std::array<int, 10>{}));
  EXPECT_EQ(VarCntrl::GemsRewardScratch, 0);
  EXPECT_EQ(ImageOf("ButtReward0to16").color, Colours::Gray);
  EXPECT_EQ(ImageOf("ButtResetRewards").color, Colours::Green);
  EXPECT_EQ(TextOf("TxReward0to16"), "10/16");
}

TEST_F(ScratchPanelTest, ScratchedCellsStayOpenWhenTheSceneIsBuiltAgain) {
  Card({"AutoOpen"});
  VarCntrl::Scratches = 5;
  Build();
  Open();
  for (int cell : {2, 7, 11}) Scratch(cell);
  // The second build makes new objects, so the three open cells can only come from the state kept
  // in VarCntrl. It also points panel and board at the new components.
  Build();
  Open();
  for (int cell = 0; cell < 16; ++cell)
    EXPECT_EQ(Object(Cover(cell)).activeSelf(), cell != 2 && cell != 7 && cell != 11) << cell;
  EXPECT_EQ(TextOf("TxReward0to16"), "3/16");
  EXPECT_EQ(VarCntrl::RewardsNames[0], "AutoOpen");  // the same card, not a new draw
}

TEST_F(ScratchPanelTest, EachCellIsDrawnUniformlyAndOnItsOwn) {
  Card({"Gems"});
  Build();
  Open();
  // A fixed seed gives the same 2000 cards in every run, so the bounds below cannot fail by chance
  // from one run to the next.
  board->rnd.seed(12345);
  const int cards = 2000;
  std::array<std::map<std::string, int>, 16> counts;
  int cardsWithFiveOfAKind = 0;
  for (int c = 0; c < cards; ++c) {
    board->ResetScratchRewards();
    std::map<std::string, int> kinds;
    for (std::size_t i = 0; i < 16; ++i) {
      ++counts[i][VarCntrl::RewardsNames[i]];
      ++kinds[VarCntrl::RewardsNames[i]];
    }
    // Five or more of one kind can turn up only if the cells do not share out the kinds evenly,
    // for instance with at most four of each. A card may add more than one here, since three kinds
    // can each fill five of the sixteen cells.
    for (const auto& [kind, n] : kinds) cardsWithFiveOfAKind += n >= 5;
  }
  for (std::size_t i = 0; i < 16; ++i) {
    // All five kinds must turn up in each cell, and nothing besides them.
    ASSERT_EQ(counts[i].size(), 5u) << i;
    // Each kind is expected 2000 / 5 = 400 times per cell. The standard deviation is the root of
    // 2000 * 0.2 * 0.8, about 18, so 90 allows some five deviations.
    for (const auto& [kind, n] : counts[i]) EXPECT_NEAR(n, cards / 5, 90) << "cell " << i << " " << kind;
  }
  EXPECT_GT(cardsWithFiveOfAKind, 0);
}

}  // namespace
}  // namespace hatchery
