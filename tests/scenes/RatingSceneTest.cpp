// The rating prompt in the real "GameScene": the play-time marks, the like and dislike answers, the
// 10 gems and the review upload to the local services.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "core/GameManager.h"
#include "core/GetCurrentTimeTest.h"
#include "core/VarCntrl.h"
#include "platform/system/Configuration.h"
#include "platform/system/Device.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace hatchery {
namespace {

using V = VarCntrl;
using nlohmann::json;

// The tests reach a mark by setting the played time just below it and letting the one-second tick
// do the rest, so ten minutes of play take a second or so of game time.
class RatingSceneTest : public test::RewardsFixture {
 protected:
  GameManager& Manager() { return ComponentOf<GameManager>("GameManager"); }
  static bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }
  // What the prompt shows once the one-second tick has counted up to `until` from `start`.
  std::string PromptAfter(int start, int until) {
    // Set before the scene opens, so that the first tick already counts on from `start`.
    V::Info_TotalTimePlayed = start;
    Open();
    // The extra 1.2 s leaves room for the last tick to land and the prompt to come up: 595 to 600
    // runs for 6.2 s.
    RunFor(static_cast<float>(until - start) + 1.2f);
    std::string shown;
    // The names are joined, so two panels shown at once would give "DoYouLikeTheGameRateUsPanel"
    // and match no expected value, while no panel gives an empty string.
    for (const char* panel : {"DoYouLikeTheGame", "RateUsPanel"})
      if (Shown(panel)) shown += panel;
    return shown;
  }
};

TEST_F(RatingSceneTest, ThePromptAppearsAtTheFirstMarkReachedInALoadOfTheScene) {
  struct Case {
    int start, until;
    bool rateUs;
    std::string shown;
  };
  // 600 brings up the question with the minutes played; 1200, 2400 and 76800 bring up the shorter
  // panel. The cases starting at 1201 and 76801 begin just past a mark and must stay quiet, as
  // must a mark reached with RateUs false.
  const std::vector<Case> cases = {
      {595, 600, true, "DoYouLikeTheGame"},
      {1199, 1200, true, "RateUsPanel"},  // as soon as the tick raises it
      {76799, 76800, true, "RateUsPanel"},
      {1201, 1203, true, ""},
      {2399, 2400, true, "RateUsPanel"},
      {76800 + 1, 76800 + 3, true, ""},  // no mark after 76800
      {599, 600, false, ""},
      {1199, 1200, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.until) +
                 (c.rateUs ? "" : ", RateUs false"));
    V::RateUs = c.rateUs;
    // Each case opens the scene anew, which matters because one load prompts only once.
    EXPECT_EQ(PromptAfter(c.start, c.until), c.shown);
    if (c.shown == "DoYouLikeTheGame") {
      EXPECT_EQ(ComponentOf<Text>("YouHavePlayedFor10Minutes").text,
                "You Have Played For \n 10 Minutes \n Do you like the game?");
    }
  }

  // Past a second mark in the same load: nothing more. The next load asks again.
  V::RateUs = true;
  EXPECT_EQ(PromptAfter(599, 600), "DoYouLikeTheGame");
  Click("DoYouLikeClose");
  EXPECT_TRUE(V::RateUs) << "closing answers nothing";
  // Moves the counter without a new load: the next tick reaches 1200, and the prompt stays away
  // only because this load has already asked at 600.
  V::Info_TotalTimePlayed = 1199;
  RunFor(1.2f);
  EXPECT_FALSE(Shown("RateUsPanel"));
  EXPECT_EQ(PromptAfter(1199, 1200), "RateUsPanel");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(RatingSceneTest, LikingOpensTheStorePageAndOffersTenGemsOnce) {
  // Each panel has its own like button, and both must lead to the same page, flag and reward.
  for (const auto& [start, like] : {std::pair{599, "LikeButt"}, std::pair{1199, "RateUsLikeButt"}}) {
    SCOPED_TRACE(like);
    // The list keeps growing over the test, so it is emptied for each round to let the comparison
    // expect exactly one address.
    opened.clear();
    V::RateUs = true;
    // Starting from 1 rather than 0 tells adding from setting: 1 + 10 = 11.
    V::Gems = 1;
    PromptAfter(start, start + 1);
    Click(like);
    EXPECT_FALSE(V::RateUs);
    EXPECT_EQ(opened, std::vector<std::string>{Configuration::Get("StorePageUrl")});
    EXPECT_FALSE(Shown("DoYouLikeTheGame"));
    EXPECT_FALSE(Shown("RateUsPanel"));
    ASSERT_TRUE(Shown("LikeRewardPanel"));
    Click("Get10GemsButt");
    EXPECT_EQ(V::Gems, 11);
    EXPECT_FALSE(Shown("LikeRewardPanel")) << "one press, then the offer is gone";
    EXPECT_EQ(PromptAfter(start, start + 1), "") << "answered for good";
  }
  // Called directly, past the panel that has gone: the second round ended at 11, so this makes 21.
  // It is the panel's closing that limits an offer to one press, not the method.
  Manager().OnClickGet10GemsForLikingTheGame();
  EXPECT_EQ(V::Gems, 21) << "each call adds 10";
}

TEST_F(RatingSceneTest, NotLikingLeadsToAReviewUploadedUnderTheTimeOfTheReply) {
  // The slash is deliberate: the name must stay inside one key of the day's node and not split the
  // path into a further level.
  V::PlayerName = "Ann/Lee";
  V::PlayerEmail = "ann";
  PromptAfter(599, 600);
  Click("NotLikeButt");
  EXPECT_FALSE(V::RateUs);
  EXPECT_TRUE(opened.empty());
  ASSERT_TRUE(Shown("ReviewPanel"));
  ComponentOf<InputField>("inputReview").Type("More eggs, please");
  Click("SendReviewButt");
  EXPECT_FALSE(Shown("ReviewPanel"));
  EXPECT_EQ(GameManager::Review, "More eggs, please");

  json reviews;
  // The upload runs on its own after the click, so the node is read again in each round until
  // something is there. Node gives null before that, hence the is_object check.
  ASSERT_TRUE(FramesUntil([&] {
    reviews = Node("Reviews");
    return reviews.is_object() && !reviews.empty();
  }));
  ASSERT_EQ(reviews.size(), 1u);
  // The reply's time is not known here, so only its form is checked: 5-4-2026 would match,
  // 05-04-2026 would not.
  EXPECT_TRUE(std::regex_match(reviews.begin().key(), std::regex(R"([1-9]\d?-[1-9]\d?-\d{4})")));
  const json day = reviews.begin().value();
  ASSERT_EQ(day.size(), 1u);
  EXPECT_TRUE(
      std::regex_match(day.begin().key(), std::regex(R"(([1-9]\d?|0):([1-9]\d?|0):([1-9]\d?|0)_Ann/Lee)")))
      << day.begin().key();
  // The whole object is compared, so a surplus field fails as well as a wrong one.
  EXPECT_EQ(day.begin().value(), (json{{"PlayerName", "Ann/Lee"},
                                       {"PlayerEmail", "ann"},
                                       {"review", "More eggs, please"},
                                       {"Version", Device::ApplicationVersion()}}));
}

TEST_F(RatingSceneTest, TheReviewPathDropsTheTimesLeadingZerosAndNeedsASignedInPlayer) {
  OpenAndSettle();
  V::PlayerName = "player1";
  GameManager::Review = "slow";
  GameManager::DateString = "17-12-2026/21:04:09";
  Manager().SendReviwe2();
  ASSERT_TRUE(AllAnswered());
  // The date stays as it is and names the day's node; each part of the time loses its leading
  // zero, so 21:04:09 becomes 21:4:9 in the key.
  EXPECT_EQ(Node("Reviews/17-12-2026")["21:4:9_player1"]["review"], "slow");

  // No text at all, no time, no seconds, and a letter in the minutes: none of these may write a
  // review. Three of them carry the date already stored, so a stray one would show up as a second
  // key under that day.
  for (const char* reply : {"", "17-12-2026", "17-12-2026/21:04", "17-12-2026/21:0x:09"}) {
    GameManager::DateString = reply;
    Manager().SendReviwe2();
  }
  // No signed-in player: the upload waits while the scene's time text is missing, then stops.
  V::PlayerName.clear();
  // Another day, so that an upload without a player would add a second node under Reviews.
  GameManager::DateString = "18-12-2026/1:2:3";
  GetCurrentTimeTest::timeData.reset();
  Manager().SendReviwe2();
  RunFor(0.5f);
  // A pending invoke means the method has scheduled itself again to look for the time text.
  EXPECT_TRUE(Manager().IsInvoking("SendReviwe2"));
  GetCurrentTimeTest::timeData = "18-12-2026/1:2:3";
  RunFor(0.2f);
  EXPECT_FALSE(Manager().IsInvoking("SendReviwe2"));
  // Waits for any request still out, so that a late write could not slip in after the counts are
  // read.
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(Node("Reviews").size(), 1u) << Node("Reviews").dump();
  EXPECT_EQ(Node("Reviews/17-12-2026").size(), 1u);
}

}  // namespace
}  // namespace hatchery
