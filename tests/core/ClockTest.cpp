#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/GetCurrentTime.h"
#include "core/GetCurrentTimeTest.h"
#include "core/VarCntrl.h"
#include "platform/engine/Errors.h"
#include "rewards/sScratchPanel.h"
#include "support/EngineTest.h"
#include "support/ServicesProcess.h"

namespace hatchery {
namespace {

using Clock = GetCurrentTime;

// The clock with its scratch panel; the time script's address is left empty so the request fails at
// once and the tests feed replies themselves, unless a test gives an address.
class ClockTest : public test::EngineTest {
 protected:
  void Build(const std::string& url = "", bool panelOpen = false) {
    LoadScene("Clock", [=, this](Scene& s) {
      scratchPanel = &s.CreateObject("ScratchPanel");
      scratchPanel->SetActive(panelOpen);
      resetPanel = &s.CreateObject("ResetScratchPanel");
      resetPanel->SetActive(false);
      clock = &s.CreateObject("GetCurrentTime").AddComponent<GetCurrentTime>();
      clock->url = url;
      clock->ScratchPanel = scratchPanel;
      clock->oResetScratchPanel = resetPanel;
      webText = &s.CreateObject("GetCurrentTimeTest").AddComponent<GetCurrentTimeTest>();
      webText->url = url;
    });
  }

  // A reply at second t of the day 5-3-2021.
  void AnswerAt(int t) {
    clock->ParseReply("5-3-2021/" + std::to_string(t / 3600) + ":" + std::to_string(t / 60 % 60) + ":" +
                      std::to_string(t % 60));
    ASSERT_EQ(Clock::fullTimeSecondes, t);
  }

  GameObject* scratchPanel = nullptr;
  GameObject* resetPanel = nullptr;
  GetCurrentTime* clock = nullptr;
  GetCurrentTimeTest* webText = nullptr;
};

TEST_F(ClockTest, ReplyParsedPartByPart) {
  Build();
  clock->ParseReply("5-3-2021/7:08:09");
  EXPECT_EQ(Clock::D, 5);
  EXPECT_EQ(Clock::M, 3);
  EXPECT_EQ(Clock::Y, 2021);
  EXPECT_EQ(Clock::h, 7);
  EXPECT_EQ(Clock::m, 8);
  EXPECT_EQ(Clock::s, 9);
  EXPECT_EQ(Clock::fullTimeSecondes, 25689);
  EXPECT_EQ(clock->timeData, "5-3-2021/7:08:09");
  EXPECT_EQ(clock->currentDate, "5-3-2021");
  EXPECT_EQ(clock->currentTime, "7:08:09");
  EXPECT_TRUE(LogContains("full Time : 25689"));
  EXPECT_TRUE(LogContains("Date actuelle : 5-3-2021"));
  EXPECT_TRUE(LogContains("Heure actuelle : 7:08:09"));
}

// Fields in parse order h, m, s, Y, M, D; a missing part stops the parse there.
TEST_F(ClockTest, ReplyThatLacksPartsStopsAtTheFirstMissingOne) {
  struct Case {
    const char* reply;
    int h, m, s, Y, M, D, full;
  };
  const int o = 99;  // every field before the reply
  const int oldFull = 12345;
  const Case cases[] = {
      {"", o, o, o, o, o, o, oldFull},
      {"5-3-2021", o, o, o, o, o, o, oldFull},
      {"5-3-2021/7", 7, o, o, o, o, o, oldFull},
      {"5-3-2021/7:08", 7, 8, o, o, o, o, oldFull},
      {"5-3/7:08:09", 7, 8, 9, o, o, o, oldFull},
      {"5/7:08:09", 7, 8, 9, o, o, o, oldFull},
      {" 05 -+3-2021\n/ 7:8:9 \n", 7, 8, 9, 2021, 3, 5, 25689},
      {"x-3-2021/7:ab:9", 7, 0, 9, 2021, 3, 0, 25209},
      {"5-3-2021/7:08:09/extra", 7, 8, 9, 2021, 3, 5, 25689},
      {"5-3-99999999999/-1:0:0", -1, 0, 0, 0, 3, 5, -3600},
      {"5-3-2021/1 2:0:0", 0, 0, 0, 2021, 3, 5, 0},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    Clock::h = Clock::m = Clock::s = Clock::Y = Clock::M = Clock::D = o;
    Clock::fullTimeSecondes = oldFull;
    clock->ParseReply(c.reply);
    EXPECT_EQ(Clock::h, c.h);
    EXPECT_EQ(Clock::m, c.m);
    EXPECT_EQ(Clock::s, c.s);
    EXPECT_EQ(Clock::Y, c.Y);
    EXPECT_EQ(Clock::M, c.M);
    EXPECT_EQ(Clock::D, c.D);
    EXPECT_EQ(Clock::fullTimeSecondes, c.full);
    EXPECT_EQ(clock->timeData, c.reply);
  }
}

TEST_F(ClockTest, PeriodEndsAndCountdownLoad) {
  struct Case {
    int t, savedEnd, end, countdown;
    bool flag;
  };
  const Case cases[] = {
      {0, 7, 21600, 21600, true},      {21599, 7, 21600, 1, false}, {21600, 7, 7, -21593, true},
      {21601, 7, 43200, 21599, false}, {43199, 0, 43200, 1, false}, {43200, 0, 0, 43200, true},
      {50000, 0, 64800, 14800, false}, {64800, 1, 1, -64799, true}, {64801, 1, 0, 21599, false},
      {70000, 21600, 0, 16400, false}, {86399, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EngineTest::TearDown();
    EngineTest::SetUp();
    log.clear();
    Build();
    AnswerAt(c.t);
    Clock::ScrachEndTimeToData = c.savedEnd;
    clock->EverySeconde();
    EXPECT_EQ(Clock::ScrachEndTimeToData, c.end);
    EXPECT_EQ(sScratchPanel::ScratchToReset, c.flag);
    EXPECT_EQ(Clock::LastCurrentTimeToData, c.t);
    clock->setScratchSecondes();
    EXPECT_EQ(sScratchPanel::ScratchCountDownerS, c.countdown);
    EXPECT_EQ(LogContains("FullTime=66650"), c.t >= 21601 && c.t <= 43199);
  }
  EXPECT_TRUE(LogContains("86400-86399"));  // the last case: period end midnight
}

TEST_F(ClockTest, CountdownLogNamesThePeriodEndAndTheSecond) {
  Build();
  AnswerAt(12345);
  Clock::ScrachEndTimeToData = 21600;
  clock->setScratchSecondes();
  EXPECT_TRUE(LogContains("21600-12345"));
  EXPECT_EQ(sScratchPanel::ScratchCountDownerS, 9255);
}

TEST_F(ClockTest, PeriodEndWithThePanelOpenOffersTheReset) {
  for (bool open : {true, false}) {
    SCOPED_TRACE(open);
    EngineTest::TearDown();
    EngineTest::SetUp();
    VarCntrl::AvaliableReward = false;
    Build("", open);
    AnswerAt(43200);
    clock->EverySeconde();
    EXPECT_TRUE(sScratchPanel::ScratchToReset);
    EXPECT_EQ(resetPanel->activeSelf(), open);
    EXPECT_EQ(VarCntrl::AvaliableReward, open);
  }
}

TEST_F(ClockTest, OneSecondStepSavesTheReplyAsTheTimeOfTheLastSave) {
  Build();
  clock->ParseReply("5-3-2021/7:08:09");
  Clock::fullTimeSecondes += 30;  // the game manager's tick advances only the seconds of the day
  clock->EverySeconde();
  EXPECT_EQ(Clock::YToData, 2021);
  EXPECT_EQ(Clock::MToData, 3);
  EXPECT_EQ(Clock::DToData, 5);
  EXPECT_EQ(Clock::hToData, 7);
  EXPECT_EQ(Clock::mToData, 8);
  EXPECT_EQ(Clock::sToData, 9);
  EXPECT_EQ(Clock::LastCurrentTimeToData, 25719);
}

// Start: countdown zeroed; check at 1 s; first step at 2 s, then every second; countdown load at 2.5 s.
TEST_F(ClockTest, StartUpTimeline) {
  sScratchPanel::ScratchCountDownerH = 3;
  sScratchPanel::ScratchCountDownerM = 4;
  sScratchPanel::ScratchCountDownerS = 5;
  Build();
  Frames(1, 0.0f);  // starts at 0 s
  EXPECT_EQ(sScratchPanel::SecondsLeft(), 0);
  AnswerAt(50000);
  VarCntrl::Scratches0to16 = 3;
  Clock::ScrachEndTimeToData = 43200;
  Frames(9, 0.1f);  // 0.9 s
  EXPECT_FALSE(sScratchPanel::ScratchToReset);
  Frames(1, 0.1f);  // 1.0 s
  EXPECT_TRUE(sScratchPanel::ScratchToReset);
  Frames(9, 0.1f);  // 1.9 s
  EXPECT_EQ(Clock::ScrachEndTimeToData, 43200);
  Frames(1, 0.1f);  // 2.0 s
  EXPECT_EQ(Clock::ScrachEndTimeToData, 64800);
  EXPECT_EQ(Clock::LastCurrentTimeToData, 50000);
  EXPECT_EQ(sScratchPanel::ScratchCountDownerS, 0);
  Clock::fullTimeSecondes = 50001;
  Frames(5, 0.1f);  // 2.5 s
  EXPECT_EQ(sScratchPanel::ScratchCountDownerS, 64800 - 50001);
  Frames(5, 0.1f);  // 3.0 s
  EXPECT_EQ(Clock::LastCurrentTimeToData, 50001);
  EXPECT_TRUE(clock->IsInvoking("EverySeconde"));
}

TEST_F(ClockTest, StartCheckSetsTheResetFlagOnlyForAStartedCardWhosePeriodHasPassed) {
  struct Case {
    int cells, savedEnd, savedY, savedM, savedD, t;
    bool flag;
  };
  const Case cases[] = {
      {3, 43200, 2021, 3, 5, 50000, true},   // period end passed today
      {0, 43200, 2021, 3, 5, 50000, false},  // nothing scratched
      {3, 64800, 2021, 3, 5, 50000, false},  // period still running
      {3, 0, 2021, 3, 4, 30000, true},       // saved after 18:00, the next morning
      {3, 0, 2021, 3, 5, 80000, false},      // saved after 18:00, the same evening
      {3, 21600, 2021, 2, 28, 100, true},    // an earlier month
      {3, 21600, 2020, 12, 31, 100, true},   // an earlier year
      {3, 21600, 2021, 2, 6, 100, true},     // each part compared on its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.savedD << "-" << c.savedM << "-" << c.savedY << " end "
                                    << c.savedEnd);
    EngineTest::TearDown();
    EngineTest::SetUp();
    VarCntrl::Scratches0to16 = c.cells;
    Clock::ScrachEndTimeToData = c.savedEnd;
    Clock::YToData = c.savedY;
    Clock::MToData = c.savedM;
    Clock::DToData = c.savedD;
    Build();
    AnswerAt(c.t);
    RunFor(1.1f);  // 1 s after the start in the first frame
    EXPECT_EQ(sScratchPanel::ScratchToReset, c.flag);
  }
}

// Until the time script answers, the clock must not overwrite the saved time of the last save nor the
// saved period end with its zeros.
TEST_F(ClockTest, ClockNeverFetchedLeavesTheSavedTimeAlone) {
  Clock::YToData = 2021;
  Clock::MToData = 3;
  Clock::DToData = 4;
  Clock::hToData = 22;
  Clock::ScrachEndTimeToData = 0;
  Clock::LastCurrentTimeToData = 79200;
  Build();
  RunFor(5.0f);
  EXPECT_EQ(webText->timeData, "");  // the failed request leaves the empty text
  EXPECT_FALSE(Clock::HasDate());
  EXPECT_EQ(Clock::YToData, 2021);
  EXPECT_EQ(Clock::MToData, 3);
  EXPECT_EQ(Clock::DToData, 4);
  EXPECT_EQ(Clock::hToData, 22);
  EXPECT_EQ(Clock::ScrachEndTimeToData, 0);
  EXPECT_EQ(Clock::LastCurrentTimeToData, 79200);
  EXPECT_FALSE(sScratchPanel::ScratchToReset);
  // A late reply starts the clock on the next step.
  AnswerAt(30000);
  RunFor(1.0f);
  EXPECT_EQ(Clock::DToData, 5);
  EXPECT_EQ(Clock::ScrachEndTimeToData, 43200);
}

// A reply later than the start-up's check (1 s) and load (2.5 s): both wait for it and run on the
// clock's first step after it, instead of loading a day's countdown from a clock at midnight.
TEST_F(ClockTest, ALateReplyRunsTheStartCheckAndLoadsTheCountdownOnTheNextStep) {
  VarCntrl::Scratches0to16 = 3;
  Clock::ScrachEndTimeToData = 43200;  // saved before noon, the same day
  Clock::YToData = 2021;
  Clock::MToData = 3;
  Clock::DToData = 5;
  Build();
  RunFor(10.0f);
  EXPECT_EQ(sScratchPanel::SecondsLeft(), 0);
  EXPECT_FALSE(sScratchPanel::ScratchToReset);
  EXPECT_FALSE(LogContains("86400-0"));
  AnswerAt(50000);
  RunFor(1.0f);
  EXPECT_TRUE(sScratchPanel::ScratchToReset);
  EXPECT_EQ(Clock::ScrachEndTimeToData, 64800);
  EXPECT_EQ(sScratchPanel::ScratchCountDownerS, 64800 - 50000);
  EXPECT_TRUE(LogContains("64800-50000"));
  // Loaded once: later steps leave the countdown to the tick.
  sScratchPanel::ScratchCountDownerS = 5;
  RunFor(2.0f);
  EXPECT_EQ(sScratchPanel::ScratchCountDownerS, 5);
}

TEST_F(ClockTest, TheLoadPutsAllOfTheTimeLeftIntoTheSeconds) {
  Build();
  AnswerAt(70000);
  sScratchPanel::ScratchCountDownerH = 1;  // carried by the normaliser before the load
  sScratchPanel::ScratchCountDownerM = 30;
  clock->setScratchSecondes();
  EXPECT_EQ(sScratchPanel::ScratchCountDownerH, 0);
  EXPECT_EQ(sScratchPanel::ScratchCountDownerM, 0);
  EXPECT_EQ(sScratchPanel::SecondsLeft(), 16400);
}

TEST_F(ClockTest, MissingScratchPanelDoesNotStopTheClock) {
  Build();
  clock->ScratchPanel = nullptr;
  AnswerAt(21600);
  EXPECT_THROW(clock->EverySeconde(), MissingObjectError);  // the engine logs it and goes on
  EXPECT_TRUE(sScratchPanel::ScratchToReset);
  EXPECT_TRUE(clock->IsInvoking("EverySeconde"));
}

TEST_F(ClockTest, WebTextKeepsTheWholeReply) {
  Build();
  EXPECT_FALSE(GetCurrentTimeTest::timeData.has_value());
  webText->KeepReply("5-3-2021/7:08:09");
  EXPECT_EQ(GetCurrentTimeTest::timeData, "5-3-2021/7:08:09");
  EXPECT_EQ(webText->currentDate, "5-3-2021");
  EXPECT_EQ(webText->currentTime, "7:08:09");
  webText->KeepReply("nonsense");
  EXPECT_EQ(GetCurrentTimeTest::timeData, "nonsense");
  EXPECT_EQ(webText->currentTime, "7:08:09");
}

TEST_F(ClockTest, ReadsTheClockFromTheRealLocalTimeScript) {
  test::ServicesProcess services;
  services.start();
  Build(services.timeUrl());
  ASSERT_TRUE(FramesUntil([] { return Clock::HasDate() && GetCurrentTimeTest::timeData.has_value(); }));
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  EXPECT_EQ(Clock::Y, utc.tm_year + 1900);
  EXPECT_EQ(Clock::M, utc.tm_mon + 1);
  EXPECT_EQ(Clock::D, utc.tm_mday);
  const int sinceMidnight = utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec;
  EXPECT_NEAR(Clock::fullTimeSecondes, sinceMidnight, 30);
  EXPECT_EQ(Clock::fullTimeSecondes, Clock::h * 3600 + Clock::m * 60 + Clock::s);
  EXPECT_EQ(GetCurrentTimeTest::timeData, clock->timeData);
  EXPECT_EQ(webText->currentDate + "/" + webText->currentTime, clock->timeData);
  RunFor(2.5f);
  EXPECT_EQ(Clock::YToData, Clock::Y);
  EXPECT_EQ(Clock::sToData, Clock::s);
  EXPECT_EQ(Clock::ScrachEndTimeToData, Clock::NextPeriodEnd(Clock::fullTimeSecondes, -1));
}

}  // namespace
}  // namespace hatchery
