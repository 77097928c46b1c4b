/*
 * Checks when and where a player's progress and monthly entry reach the database, by counting the
 * requests a test server answered and reading back what it stored. A scene is built, the static
 * player and date values are set, frames are run and the results are compared. Those values are
 * shared static state, so the tests set them after BuildScene. Server-side counts are read after
 * AllAnswered or a stretch of frames has given the requests time to finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CloudTest.h"
#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "platform/engine/GameObject.h"
#include "support/DelayingProxy.h"

namespace hatchery {
namespace {

using Clock = GetCurrentTime;

class SavingTest : public test::CloudTest {
 protected:
  static void SignedIn(const std::string& name) {
    VarCntrl::PlayerName = name;
    VarCntrl::Rebirths = 1;
  }
  static void DateIs(int year, int month) {
    Clock::Y = year;
    Clock::M = month;
    Clock::D = 15;
  }
  static std::string Month(int year, int month) { return std::to_string(year) + "-" + std::to_string(month); }
  // The month `back` months before year-month.
  static std::string MonthBefore(int year, int month, int back) {
    // Months are counted from zero so that a step back crosses a year end by plain division:
    // 2021-3 less 3 gives 24254 - 3 = 24251, which is year 2020 with remainder 11, so 2020-12.
    // Month numbers carry no leading zero.
    const int index = year * 12 + (month - 1) - back;
    return Month(index / 12, index % 12 + 1);
  }
  void StoreEntry(const std::string& month, const std::string& key) {
    // A failed assertion in a void helper leaves only the helper, so the calling test goes on
    // after it.
    ASSERT_EQ(client->put("/db/AFKplayers/" + month + "/" + key + ".json", R"({"AFK":""})").status, 200);
  }
};

TEST_F(SavingTest, TheGuardStopsEverySaveAndTheMonthEntry) {
  struct Case {
    const char* name;
    int rebirths;
  } cases[] = {{"", 1}, {"bob", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("name '") + c.name + "', rebirths " + std::to_string(c.rebirths));
    SavingData& saving = BuildScene();
    DateIs(2021, 3);
    VarCntrl::PlayerName = c.name;
    VarCntrl::Rebirths = c.rebirths;
    SavingData::staticPostEggsDataToDatabase();
    SavingData::staticPostToDatabase();
    saving.PostEggsDataToDatabase();
    saving.PostToDatabase();
    saving.PutAFKplayer();
    RunFor(6);  // past the scheduled entry
    EXPECT_EQ(HttpClient::Instance().InFlight(), 0u);
    EXPECT_TRUE(OrderedWrites::Instance().Idle());
    EXPECT_FALSE(LogContains("Post To Data Base Gems:"));
  }
  // The answered counts are checked once after the loop, so a late request from any of the three
  // cases fails the test.
  FramesFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Answered("PUT", ""), 0);
  EXPECT_EQ(Answered("DELETE", ""), 0);
}

TEST_F(SavingTest, SavesGoUnderTheLowerCasedNameKeyAsOneSegment) {
  struct Case {
    const char* name;
    // The key is the lower-cased name with its separators escaped; with a bare slash, a/b?c would
    // have been written below a node a.
    const char* key;
  } cases[] = {{"BoB", "bob"}, {"guest42", "guest42"}, {"a/b?c", "a%2Fb%3Fc"}};
  BuildScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignedIn(c.name);
    VarCntrl::Gems = 12.5f;
    VarCntrl::PetsTaken3[4] = 1;
    SavingData::staticPostEggsDataToDatabase();
    SavingData::staticPostToDatabase();
    ASSERT_TRUE(AllAnswered());
    const auto player = nlohmann::json::parse(Stored(std::string("Players/") + c.key + ".json"));
    ASSERT_TRUE(player.is_object());
    EXPECT_EQ(player["AplayerName"], c.name);
    const auto eggs = nlohmann::json::parse(Stored(std::string("EggsData/") + c.key + ".json"));
    ASSERT_TRUE(eggs.is_object());
    EXPECT_EQ(eggs["dPetsTaken3"][4], 1);
  }
  EXPECT_TRUE(LogContains("I Post To Data Base Gems:12.5"));
  // Nothing reached a node next to or above the keys.
  EXPECT_EQ(client->node("Players").size(), 3u);
  EXPECT_EQ(Stored("Players/a.json"), "null");
}

TEST_F(SavingTest, TheMonthEntryIsWrittenFiveSecondsAfterTheStartAndTwelveMonthsBeforeAreDeleted) {
  struct Case {
    int year, month;
    const char* lastDeleted;  // the walk's end, twelve months back
  } cases[] = {{2021, 3, "2020-3"}, {2021, 1, "2020-1"}, {2021, 12, "2020-12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Month(c.year, c.month));
    // Thirteen months are filled so that the last one shows where the walk stops: from 2021-3 the
    // twelve deletes end at 2020-3, and 2020-2 must survive.
    for (int back = 1; back <= 13; ++back) StoreEntry(MonthBefore(c.year, c.month, back), "bob");
    // Another player's entry in one of the cleared months proves that the delete names a single
    // key and not the whole month.
    StoreEntry(MonthBefore(c.year, c.month, 1), "amy");
    // The counters run on across the cases, so each case compares with the counts at its start.
    const int puts = Answered("PUT", "AFKplayers/");
    const int deletes = Answered("DELETE", "AFKplayers/");

    SavingData& saving = BuildScene();
    SignedIn("Bob");
    DateIs(c.year, c.month);
    RunFor(4.9f);
    ASSERT_TRUE(AllAnswered());
    EXPECT_EQ(Answered("PUT", "AFKplayers/"), puts) << "nothing before 5 s";
    RunFor(0.2f);
    ASSERT_TRUE(AllAnswered());

    EXPECT_EQ(Answered("PUT", "AFKplayers/"), puts + 1);
    EXPECT_EQ(Answered("DELETE", "AFKplayers/"), deletes + 12);
    EXPECT_EQ(Stored("AFKplayers/" + Month(c.year, c.month) + "/bob.json"), R"({"AFK":""})");
    for (int back = 1; back <= 12; ++back)
      EXPECT_EQ(Stored("AFKplayers/" + MonthBefore(c.year, c.month, back) + "/bob.json"), "null") << back;
    EXPECT_NE(Stored("AFKplayers/" + MonthBefore(c.year, c.month, 13) + "/bob.json"), "null");
    EXPECT_NE(Stored("AFKplayers/" + MonthBefore(c.year, c.month, 1) + "/amy.json"), "null");
    EXPECT_EQ(Month(saving.afk_Y, saving.afk_M), c.lastDeleted);
  }
}

TEST_F(SavingTest, AMonthEntryWaitingForTheDateIsWrittenAsSoonAsTheDateComes) {
  BuildScene();
  SignedIn("bob");
  RunFor(8);
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(Answered("PUT", ""), 0) << "no entry without a date";
  EXPECT_EQ(Answered("DELETE", ""), 0);

  DateIs(2021, 3);
  Frames(1);
  EXPECT_EQ(HttpClient::Instance().InFlight(), 13u) << "the entry and its 12 deletes leave in the next frame";
  ASSERT_TRUE(AllAnswered());
  RunFor(2);
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(Answered("PUT", "AFKplayers/2021-3/bob.json"), 1) << "written once";
  EXPECT_EQ(Answered("DELETE", "AFKplayers/"), 12);
  // A year still at zero would show up as a path beginning with 0-.
  EXPECT_EQ(Answered("PUT", "AFKplayers/0-"), 0);
}

TEST_F(SavingTest, NoMonthEntryAfterALogoutOrTheSceneEndBeforeItIsDue) {
  for (const bool logout : {true, false}) {
    SCOPED_TRACE(logout ? "logout" : "scene end");
    SavingData& saving = BuildScene();
    SignedIn("bob");
    DateIs(2021, 3);
    RunFor(3);
    if (logout) {
      // The name is emptied after the entry was scheduled, so the guard has to hold when the entry
      // falls due, not just when it is planned.
      VarCntrl::PlayerName.clear();
    } else {
      GameObject::Destroy(&saving.gameObject());
    }
    RunFor(3);
    EXPECT_EQ(HttpClient::Instance().InFlight(), 0u);
  }
  FramesFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Answered("PUT", ""), 0);
}

TEST_F(SavingTest, ASlowOlderSaveCannotOverwriteANewerOne) {
  test::DelayingProxy proxy(services.port());
  UseDatabase(proxy.DatabaseUrl());
  BuildScene();
  SignedIn("bob");
  VarCntrl::Coins = 1;
  proxy.HoldNext("/db/Players/bob.json");
  SavingData::staticPostToDatabase();
  // The first save has to be held before the next one is made, or it could be replaced while still
  // waiting on this side.
  ASSERT_TRUE(FramesUntil([&] { return proxy.Holding(); }));
  VarCntrl::Coins = 2;
  SavingData::staticPostToDatabase();
  VarCntrl::Coins = 3;
  SavingData::staticPostToDatabase();
  FramesFor(std::chrono::milliseconds(300));  // room for any newer save that would overtake the held one
  EXPECT_EQ(proxy.Passed("/db/Players/bob.json"), 0) << "no newer save went past the held one";
  proxy.Release();
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(client->node("Players/bob")["coins"], 3);
  // Of the three saves, 1 is on its way, 2 waits and is replaced by 3, so 1 and then 3 pass the
  // proxy.
  EXPECT_EQ(proxy.Passed("/db/Players/bob.json"), 2) << "the replaced snapshot is never sent";
}

}  // namespace
}  // namespace hatchery
