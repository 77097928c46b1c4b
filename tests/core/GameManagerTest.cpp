/*
 * Drives a GameManager component through simulated frames and checks its effects on the static
 * state it shares with other game code. A test puts values into those statics, calls Build() to
 * create the scene and connect the component's fields by hand, then advances frames or time and
 * reads the results. Values that the start-up sequence reads have to be set before the first
 * frame, while the one-second tick picks up later changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "pets/SlotsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/Device.h"
#include "rewards/AdScript.h"
#include "rewards/sScratchPanel.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

// A game scene with the manager and the objects it uses; Build() builds it, Frames(1) starts it.
class GameManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Device::SetRegionName("FR");
  }
  void TearDown() override {
    Device::SetRegionName("");
    EngineTest::TearDown();
  }

  GameObject& Add(Scene& s, const char* name, bool active = true) {
    GameObject& o = s.CreateObject(name);
    o.SetActive(active);
    return o;
  }

  // Without the badge the object still exists in the scene, but both badge fields of the component
  // stay unset, which makes the start-up sequence fail at that step.
  void Build(bool withBadge = true) {
    LoadScene("Manager", [&](Scene& s) {
      // The cover and the tutorial object start inactive, so finding them active later shows that
      // the manager turned them on.
      GameObject& cover = Add(s, "StartingPanel", false);
      GameObject& tutorial = Add(s, "tutorail", false);
      GameObject& background = Add(s, "WorldBG");
      GameObject& front = Add(s, "WorldTOP");
      GameObject& badge = Add(s, "ScratchesRedCircle", false);
      GameObject& man = Add(s, "LuckyMan");
      GameObject& lite = Add(s, "LuckyManLite", false);
      Add(s, "TxScratchButt").AddComponent<Text>();
      gm = &Add(s, "GameManager").AddComponent<GameManager>();
      // The creation test expects the cover shown as soon as Build() returns, with no frame run,
      // so the fields have to be filled inside this callback.
      gm->StartingPanel = &cover;
      gm->tutorail = &tutorial;
      gm->WorldBG = &background.AddComponent<SpriteRenderer>();
      gm->WorldTOP = &front.AddComponent<Image>();
      if (withBadge) {
        gm->ScratchesRedCircle = &badge;
        gm->TxScratchesRedCircle = &badge.AddComponent<Text>();
      }
      gm->LuckyMan = &man;
      gm->LuckyManLite = &lite;
      gm->WorldBG0 = Sprite{"bg0"};
      gm->WorldBG3 = Sprite{"bg3"};
      gm->WorldBG9 = Sprite{"bg9"};
      gm->WorldFront0 = Sprite{"front0"};
      gm->WorldFront3 = Sprite{"front3"};
      gm->WorldFront9 = Sprite{"front9"};
    });
  }

  GameManager* gm = nullptr;
};

TEST_F(GameManagerTest, CreationSetsTheFrameRateAndShowsTheCover) {
  Application::vSyncCount = 1;
  Application::targetFrameRate = 60;
  Build();
  EXPECT_EQ(Application::vSyncCount, 0);
  EXPECT_EQ(Application::targetFrameRate, 30);
  EXPECT_TRUE(Object("StartingPanel").activeSelf());
}

TEST_F(GameManagerTest, StartShowsTheTutorialRecordsTheRegionAndSetsTheLevelsExp) {
  VarCntrl::LvL = 4;
  // A stale need that the start-up must replace: level 4 gives 2500 x 5 x 5 x 5 = 312500.
  VarCntrl::NextLvLExp = 7;
  Build();
  Frames(1);
  EXPECT_TRUE(Object("tutorail").activeSelf());
  EXPECT_EQ(VarCntrl::Info_PlayerCountry, "FR");
  EXPECT_TRUE(LogContains("FR"));
  EXPECT_EQ(VarCntrl::NextLvLExp, 312500);

  ResetProcessState();
  // Set after the reset, which puts the flag back to true and the level back to 1, where the need
  // is 2500.
  VarCntrl::tutorial = false;
  Build();
  Frames(1);
  EXPECT_FALSE(Object("tutorail").activeSelf());
  EXPECT_EQ(VarCntrl::NextLvLExp, 2500);
}

TEST_F(GameManagerTest, NameHistoryGrowsOnlyByNamesNotAlreadyInIt) {
  struct Case {
    const char* history;
    const char* name;
    const char* after;
  };
  // The name is looked for as a case-sensitive substring and appended without a separator: bob is
  // found inside xbobby and nothing is added, but Bob does not match bob and the result is Bobbob.
  const Case cases[] = {{"", "guest12", "guest12"},
                        {"alice", "bob", "alicebob"},
                        {"alicebob", "bob", "alicebob"},
                        {"xbobby", "bob", "xbobby"},
                        {"Bob", "bob", "Bobbob"}};
  for (const Case& c : cases) {
    ResetProcessState();
    VarCntrl::PlayerOldNames = c.history;
    VarCntrl::PlayerName = c.name;
    Build();
    Frames(1);
    EXPECT_EQ(VarCntrl::PlayerOldNames, c.after) << c.history << " + " << c.name;
  }
}

TEST_F(GameManagerTest, AFailingStepKeepsTheStepsBeforeItAndEndsTheSequence) {
  VarCntrl::LvL = 2;
  VarCntrl::PlayerName = "bob";
  Build(/*withBadge=*/false);
  Frames(1);
  EXPECT_TRUE(LogContains("ScratchesRedCircle"));
  EXPECT_EQ(VarCntrl::PlayerOldNames, "bob");
  EXPECT_EQ(VarCntrl::Info_PlayerCountry, "FR");
  // 5000 is what the field held before the sequence; had the next step run, level 2 would have
  // given 12500.
  EXPECT_EQ(VarCntrl::NextLvLExp, 5000);  // the step after the badge never ran
  RunFor(1.1f);
  EXPECT_EQ(VarCntrl::Info_TotalTimePlayed, 1);  // the tick was scheduled before
}

TEST_F(GameManagerTest, TheTickRunsEverySecondFromOneSecondOn) {
  sScratchPanel::ScratchCountDownerS = 100;
  GetCurrentTime::fullTimeSecondes = 1000;
  VarCntrl::AnimalEggTiredTime10 = 2.5f;
  Build();
  // 0.9 s and then 0.2 s more put the first tick, due at 1 s, between the two checks.
  RunFor(0.9f);
  EXPECT_EQ(VarCntrl::Info_TotalTimePlayed, 0);
  RunFor(0.2f);
  EXPECT_EQ(VarCntrl::Info_TotalTimePlayed, 1);
  EXPECT_EQ(sScratchPanel::ScratchCountDownerS, 99);
  EXPECT_EQ(GetCurrentTime::fullTimeSecondes, 1001);
  EXPECT_EQ(VarCntrl::AnimalEggTiredTime10, 1.5f);
  // After 10.6 s in all, small delays may have added up to a whole tick, so 9 or 10 is accepted
  // and the countdown is checked against the actual count.
  RunFor(9.5f);  // each call is due a second after the frame that ran the one before
  EXPECT_GE(VarCntrl::Info_TotalTimePlayed, 9);
  EXPECT_LE(VarCntrl::Info_TotalTimePlayed, 10);
  EXPECT_EQ(VarCntrl::AnimalEggTiredTime10, 0.5f);  // below 1 it stays
  EXPECT_EQ(sScratchPanel::ScratchCountDownerS, 100 - VarCntrl::Info_TotalTimePlayed);
  EXPECT_TRUE(gm->IsInvoking("EverySecondeRealGM"));
  VarCntrl::AnimalEggTiredTime10 = 1;  // one second left still counts down
  RunFor(1.0f);
  EXPECT_EQ(VarCntrl::AnimalEggTiredTime10, 0);
}

TEST_F(GameManagerTest, ScratchCountdownRestartsAndTheClockWrapsAtMidnight) {
  // One tick takes the countdown from 1 to its end, and with no minutes left it starts again at
  // 21600; the clock goes from 86399 to 0 in the same tick.
  sScratchPanel::ScratchCountDownerS = 1;
  GetCurrentTime::fullTimeSecondes = 86399;
  Build();
  RunFor(1.1f);
  EXPECT_EQ(sScratchPanel::ScratchCountDownerS, 21600);
  EXPECT_EQ(GetCurrentTime::fullTimeSecondes, 0);

  // Minutes left keep the seconds going below zero.
  sScratchPanel::ScratchCountDownerS = 0;
  sScratchPanel::ScratchCountDownerM = 1;
  RunFor(1.0f);
  EXPECT_EQ(sScratchPanel::ScratchCountDownerS, -1);
}

TEST_F(GameManagerTest, ScratchBadgeShowsTheScratchesAndRefreshesEverySecond) {
  VarCntrl::Scratches = 3;
  Build();
  Frames(1);
  EXPECT_TRUE(Object("ScratchesRedCircle").activeSelf());
  EXPECT_EQ(Object("ScratchesRedCircle").GetComponent<Text>()->text, "3");
  // Reaching 16 hides the badge although 3 scratches are left; the change shows only after the
  // next tick.
  VarCntrl::Scratches0to16 = 16;
  RunFor(1.1f);
  EXPECT_FALSE(Object("ScratchesRedCircle").activeSelf());
  VarCntrl::Scratches0to16 = 15;
  VarCntrl::Scratches = 5;
  RunFor(1.0f);
  EXPECT_TRUE(Object("ScratchesRedCircle").activeSelf());
  EXPECT_EQ(Object("ScratchesRedCircle").GetComponent<Text>()->text, "5");
  VarCntrl::Scratches = 0;
  RunFor(1.0f);
  EXPECT_FALSE(Object("ScratchesRedCircle").activeSelf());
}

TEST_F(GameManagerTest, WorldPicturesFollowTheMultiplier) {
  // Powers of two up to 512 give their exponent, so 8 = 2 x 2 x 2 gives 3; the other values here,
  // 0 and -1 included, fall to 9.
  const std::pair<int, int> worlds[] = {{1, 0},   {2, 1},   {4, 2},   {8, 3},    {16, 4}, {32, 5}, {64, 6},
                                        {128, 7}, {256, 8}, {512, 9}, {1024, 9}, {3, 9},  {0, 9},  {-1, 9}};
  for (auto [rebirths, k] : worlds) EXPECT_EQ(GameManager::WorldIndex(rebirths), k) << rebirths;

  VarCntrl::Rebirths = 8;
  Build();
  Frames(1);
  // The delayed call leaves the cover up at 0.4 s and has swapped the pictures and hidden it by
  // 0.6 s; setWorldImages() below acts at once.
  gm->callersetWorldImages();
  RunFor(0.4f);
  EXPECT_TRUE(Object("StartingPanel").activeSelf());
  RunFor(0.2f);
  EXPECT_EQ(gm->WorldBG->sprite.name, "bg3");
  EXPECT_EQ(gm->WorldTOP->sprite.name, "front3");
  EXPECT_FALSE(Object("StartingPanel").activeSelf());
  VarCntrl::Rebirths = 1024;
  gm->setWorldImages();
  EXPECT_EQ(gm->WorldBG->sprite.name, "bg9");
}

TEST_F(GameManagerTest, PointerModeButtons) {
  Build();
  Frames(1);
  gm->MouseDelete();
  EXPECT_EQ(SlotsManager::MouseStats, "Deleting");
  gm->Mousee();
  EXPECT_EQ(SlotsManager::MouseStats, "Selecting");
  gm->Mousee();
  EXPECT_EQ(SlotsManager::MouseStats, "Deleting");
  gm->MouseSelect();
  EXPECT_EQ(SlotsManager::MouseStats, "Selecting");

  Text& label = *Object("TxScratchButt").GetComponent<Text>();
  struct Case {
    int scratches;
    const char* before;
    const char* after;
    const char* text;
  };
  // Scratching starts only from Selecting with at least one scratch; the other cases end in
  // Selecting, even Deleting with 2 scratches.
  const Case cases[] = {{1, "Selecting", "Scratching", "Choose a Reward to Scratch!"},
                        {1, "Scratching", "Selecting", "Scratch!"},
                        {0, "Selecting", "Selecting", "Scratch!"},
                        {2, "Deleting", "Selecting", "Scratch!"}};
  for (const Case& c : cases) {
    VarCntrl::Scratches = c.scratches;
    SlotsManager::MouseStats = c.before;
    label.text = "?";
    gm->MouseScratch();
    EXPECT_EQ(SlotsManager::MouseStats, c.after) << c.before << " " << c.scratches;
    EXPECT_EQ(label.text, c.text);
  }
}

TEST_F(GameManagerTest, IdleTimerRaisesTheFlagOncePerTwentyQuietSeconds) {
  Build();
  RunFor(19.9f);
  EXPECT_FALSE(AdScript::CanSeeAd);
  RunFor(0.2f);
  EXPECT_TRUE(AdScript::CanSeeAd);
  EXPECT_LT(GameManager::timer, 0.2f);
  AdScript::CanSeeAd = false;  // the interstitial took it
  // The flag went up near 20 s, so the next is due near 40 s: 19.8 s more ends just before it, and
  // 0.3 s passes it.
  RunFor(19.8f);
  EXPECT_FALSE(AdScript::CanSeeAd);
  RunFor(0.3f);
  EXPECT_TRUE(AdScript::CanSeeAd);
  RunFor(25.0f);  // not cleared: no restart, the timer runs on
  // A restart at 20 s would have left the timer near 5 here.
  EXPECT_GT(GameManager::timer, 24.0f);
}

TEST_F(GameManagerTest, MovementHoldsTheTimerAtZeroAndSwapsTheLuckyFigure) {
  Build();
  RunFor(5.0f);
  EXPECT_GT(GameManager::timer, 4.9f);
  for (int i = 0; i < 10; ++i) {
    Input::AddPointerMotion(1, 0);
    Frames(1);
  }
  EXPECT_FALSE(Object("LuckyMan").activeSelf());
  EXPECT_TRUE(Object("LuckyManLite").activeSelf());
  EXPECT_LT(GameManager::timer, 0.2f);
  Frames(3);  // 0.1 s after the last movement the timer is 0 once more
  const float held = GameManager::timer;
  EXPECT_LT(held, 0.1f);
  RunFor(1.1f);
  EXPECT_TRUE(Object("LuckyMan").activeSelf());
  EXPECT_FALSE(Object("LuckyManLite").activeSelf());
  // After a quiet second the first movement is undone in its own frame: the timer is reset 0.1 s later.
  Input::AddPointerMotion(0, -2);
  Frames(1);
  EXPECT_FALSE(Object("LuckyManLite").activeSelf());
  // Further movement, frame after frame, reaches past the delayed reset, so the swap now stays.
  for (int i = 0; i < 5; ++i) {
    Input::AddPointerMotion(0, -2);
    Frames(1);
  }
  EXPECT_TRUE(Object("LuckyManLite").activeSelf());
}

TEST_F(GameManagerTest, OpenLinkOpensTheAddress) {
  std::vector<std::string> opened;
  Device::SetUrlOpener([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  Build();
  gm->OpenLINK("http://127.0.0.1/page");
  // The opener writes to the local vector by reference, so it is removed before that vector goes
  // out of scope.
  Device::SetUrlOpener(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{"http://127.0.0.1/page"});
}

}  // namespace
}  // namespace hatchery
