// The store in the real "GameScene": boost packs for gems, gem packs through the test payment, the
// success panel, and the purchase records on the local services.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "RewardsFixture.h"
#include "core/GetCurrentTimeTest.h"
#include "core/VarCntrl.h"
#include "online/PurchaseHistoryData.h"
#include "platform/purchases/PurchaseButton.h"
#include "platform/system/Configuration.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/sStore.h"

namespace hatchery {
namespace {

using V = VarCntrl;
using nlohmann::json;

// The tests act through the scene's own buttons where they can and read the outcome from three
// places: the static counters, the panel texts, and the records the services hold. The sStore is
// called directly where no button can produce the case, such as a null product or a chosen time
// reply.
class StoreSceneTest : public test::RewardsFixture {
 protected:
  // The base set-up runs first, so these names hold whatever it leaves in the statics. The slash
  // in the name matters: it separates segments in a database path, so a record key that failed to
  // encode it would land one level deeper and the key checks would miss it.
  void SetUp() override {
    RewardsFixture::SetUp();
    V::PlayerName = "Ann/Lee";
    V::PlayerEmail = "ann";
  }
  sStore& Store() { return ComponentOf<sStore>("StorePanel"); }
  std::string TextOf(const std::string& name) { return ComponentOf<Text>(name).text; }
  static bool Shown(const std::string& name) { return GameObject::Find(name) != nullptr; }
  // Pays for a gem pack as a player does: its button, then Pay in the test payment.
  void BuyGems(const std::string& button) {
    Click(button);
    Click("TestPaymentPay");
  }
  // The records of every day by their last segment, once `count` of them are there; each day is
  // the date as the time script wrote it.
  json Records(std::size_t count) {
    // The result starts empty at every poll, so it reflects one reading of the tree. Merging the
    // days means purchases on either side of midnight are still counted together.
    json all = json::object();
    EXPECT_TRUE(FramesUntil([&] {
      all = json::object();
      const json days = Node("PurchaseHistory");
      for (const auto& [date, records] : days.items()) {
        EXPECT_TRUE(std::regex_match(date, std::regex(R"([1-9]\d?-[1-9]\d?-\d{4})"))) << date;
        all.update(records);
      }
      // More records than asked for also end the wait, so a test that needs an exact number checks
      // the size itself.
      return all.size() >= count;
    })) << services.output();
    return all;
  }
  // The counts must hold six entries, ordered from the 10 pack to the 1000 pack, because they are
  // read by index without a check.
  static json Record(const std::string& name, int gems, const std::string& price, std::vector<int> counts) {
    return {{"PlayerName", name},
            {"PlayerEmail", "ann"},
            {"GemsAmount", gems},
            {"GemsPrice", price},
            {"Gems10_Purchased", counts[0]},
            {"Gems50_Purchased", counts[1]},
            {"Gems100_Purchased", counts[2]},
            {"Gems250_Purchased", counts[3]},
            {"Gems500_Purchased", counts[4]},
            {"Gems1000_Purchased", counts[5]}};
  }
};

TEST_F(StoreSceneTest, BoostPacksCostTheirPriceInGemsAndAddThePackSize) {
  struct Case {
    const char* tab;  // nullptr: no tab pressed since the process started
    const char* pack;
    float gems, gemsAfter;
    int eggs3, fast, autoOpen;  // what the counts gain
  };
  // The rows run in order on one open store. A row without a tab buys the boost the store already
  // has, here the three-egg one. The balances give the prices: 170 - 160 leaves 10, 7 - 6 leaves
  // 1, 100 - 64 leaves 36, while 31.5 and 19 fall short and stay as they are.
  const std::vector<Case> cases = {
      {nullptr, "BuyBoost100", 5, 0, 100, 0, 0},  // exactly the price
      {nullptr, "BuyBoost5000", 170, 10, 5000, 0, 0},
      {"TabFastOpen", "BuyBoost220", 7, 1, 0, 220, 0},
      {"TabAutoOpen", "BuyBoost1000", 31.5f, 31.5f, 0, 0, 0},  // too few: silently nothing
      {"TabAutoOpen", "BuyBoost2200", 100, 36, 0, 0, 2200},
      {"TabEggs3Open", "BuyBoost450", 19, 19, 0, 0, 0},
  };
  OpenAndSettle();
  Click("StoreButt");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tab ? c.tab : "no tab") + " " + c.pack);
    if (c.tab) Click(c.tab);
    V::Gems = c.gems;
    // The boost counts grow from row to row, so only the difference made by this click is
    // compared, whereas the gems are set afresh.
    const int eggs3 = V::Available3EggsOpenBoost, fast = V::AvailableFastOpenBoost,
              autoOpen = V::AvailableAutoOpenBoost;
    Click(c.pack);
    RunFor(0.2f);
    EXPECT_EQ(V::Gems, c.gemsAfter);
    EXPECT_EQ(V::Available3EggsOpenBoost - eggs3, c.eggs3);
    EXPECT_EQ(V::AvailableFastOpenBoost - fast, c.fast);
    EXPECT_EQ(V::AvailableAutoOpenBoost - autoOpen, c.autoOpen);
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(StoreSceneTest, ATabShowsItsBoostOnEveryPackAndALaterStoreStartsOnIt) {
  OpenAndSettle();
  Click("StoreButt");
  EXPECT_EQ(TextOf("Price100"), "5");
  EXPECT_EQ(TextOf("Price5000"), "160");
  Click("TabFastOpen");
  EXPECT_EQ(TextOf("Price100"), "3");
  EXPECT_EQ(TextOf("Price5000"), "96");
  // A tab changes the sprite and the material together; fast opening uses "Effects" while
  // automatic opening goes back to "Normal".
  EXPECT_EQ(ComponentOf<Image>("item2200").sprite.name, "BoostFastOpen");
  EXPECT_EQ(ComponentOf<Image>("item2200").material.name, "Effects");
  Click("TabAutoOpen");
  EXPECT_EQ(TextOf("Price220"), "8");
  EXPECT_EQ(TextOf("Price2200"), "64");
  EXPECT_EQ(ComponentOf<Image>("item100").sprite.name, "BoostAutoOpen");
  EXPECT_EQ(ComponentOf<Image>("item100").material.name, "Normal");

  // The boost survives the scene; the next store shows it, so the packs buy what they show.
  OpenAndSettle();
  Click("StoreButt");
  EXPECT_EQ(sStore::boostName, "AutoOpen");
  // The price tells the boosts apart: this pack costs 5 for three eggs, 3 for fast opening and 4
  // for automatic opening.
  EXPECT_EQ(TextOf("Price100"), "4");
  EXPECT_EQ(ComponentOf<Image>("item450").sprite.name, "BoostAutoOpen");
}

TEST_F(StoreSceneTest, AGemPackIsCountedAtOnceAndItsGemsComeWhenCollected) {
  OpenAndSettle();
  Click("StoreButt");
  V::Gems = 3;
  BuyGems("BuyGems250");
  EXPECT_EQ(V::Gems250_Purchased, 1);
  EXPECT_TRUE(Shown("SuccessfulPurchasePanel"));
  EXPECT_EQ(TextOf("TxPurchaseAmount"), "250");
  EXPECT_EQ(V::Gems, 3) << "the gems wait for the collect control";
  Click("CollectGemsButt");
  EXPECT_EQ(V::Gems, 253);
  EXPECT_FALSE(Shown("SuccessfulPurchasePanel"));
  // With the panel hidden its button cannot be clicked, so the handler is called directly. The
  // amount was used up by the first collection, and a second call must not turn 253 into 503.
  Store().GetPurchaseAmount();
  EXPECT_EQ(V::Gems, 253) << "collected once";

  // The record: under the day as the time script gives it, the time without leading zeros, the name
  // as typed within one segment, the price between two pairs of apostrophes.
  const json day = Records(1);
  ASSERT_EQ(day.size(), 1u) << day.dump();
  const std::string key = day.begin().key();
  // A time part is either 0 or starts with a digit from 1 to 9, so 9:5:3 matches and 09:05:03 does
  // not.
  EXPECT_TRUE(
      std::regex_match(key, std::regex(R"(([1-9]\d?|0):([1-9]\d?|0):([1-9]\d?|0)_Ann/Lee_''32,99 USD'')")))
      << key;
  // The 1 in the fourth place is the 250 pack: the counter has already risen when the record is
  // built.
  EXPECT_EQ(day.begin().value(), Record("Ann/Lee", 250, "32,99 USD", {0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(StoreSceneTest, TwoPurchasesBeforeOneCollectionGiveBothAmountsAndTwoRecords) {
  OpenAndSettle();
  Click("StoreButt");
  BuyGems("BuyGems250");
  // A second purchase completes while the first waits on the panel, as the purchase service may
  // report one late.
  ComponentOf<purchases::PurchaseButton>("BuyGems100").Buy();
  Click("TestPaymentPay");
  EXPECT_EQ(V::Gems250_Purchased, 1);
  EXPECT_EQ(V::Gems100_Purchased, 1);
  // Completed purchases queue up. One collection pays out only the amount on the panel, which then
  // stays open with the next: 250 first, then 250 + 100 = 350.
  EXPECT_EQ(TextOf("TxPurchaseAmount"), "250") << "the first one is collected first";
  Click("CollectGemsButt");
  EXPECT_EQ(V::Gems, 250);
  ASSERT_TRUE(Shown("SuccessfulPurchasePanel"));
  EXPECT_EQ(TextOf("TxPurchaseAmount"), "100");
  Click("CollectGemsButt");
  EXPECT_EQ(V::Gems, 350);
  EXPECT_FALSE(Shown("SuccessfulPurchasePanel"));

  // Each record carries its own purchase and the totals as they were when it completed.
  const json day = Records(2);
  ASSERT_EQ(day.size(), 2u) << day.dump();
  std::vector<json> records;
  for (const auto& [key, value] : day.items()) records.push_back(value);
  // The JSON object is ordered by key, which begins with the time as text, so "10:0:0" comes
  // before "9:59:59". Sorting by amount makes the order independent of the clock.
  std::sort(records.begin(), records.end(),
            [](const json& a, const json& b) { return a["GemsAmount"] < b["GemsAmount"]; });
  // The 100 pack was bought second, so its record counts both purchases, while the 250 record
  // below counts only itself.
  EXPECT_EQ(records[0], Record("Ann/Lee", 100, "16,99 USD", {0, 0, 1, 1, 0, 0}));
  EXPECT_EQ(records[1], Record("Ann/Lee", 250, "32,99 USD", {0, 0, 0, 1, 0, 0}));
}

TEST_F(StoreSceneTest, TheRecordPathKeepsTheDateAsReceivedAndDropsTheTimesLeadingZeros) {
  OpenAndSettle();
  V::PlayerName = "player1";
  // The reply is split at the slash. The left part becomes the day node as it stands, so
  // 07-03-2026 keeps its zeros; the right part is rebuilt from numbers, so 09:05:03 becomes 9:5:3
  // and 23:59:00 becomes 23:59:0.
  Store().NewPurchaseHistory(PurchaseHistoryData(10, "2,29 USD"), "17-12-2026/09:05:03");
  Store().NewPurchaseHistory(PurchaseHistoryData(10, "2,29 USD"), "07-03-2026/23:59:00");
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(Node("PurchaseHistory/17-12-2026")["9:5:3_player1_''2,29 USD''"]["GemsAmount"], 10);
  EXPECT_EQ(Node("PurchaseHistory/07-03-2026").begin().key(), "23:59:0_player1_''2,29 USD''");
}

TEST_F(StoreSceneTest, RepliesThatCannotStampTheRecordWriteNothingAndTryNoMore) {
  OpenAndSettle();
  // The replies break at different points: no text, no slash, no seconds, minutes that are no
  // number, and an empty hour.
  for (const char* reply :
       {"", "17-12-2026 09:05:03", "17-12-2026/09:05", "17-12-2026/09:x:03", "17-12-2026/:5:3"}) {
    SCOPED_TRACE(reply);
    Store().NewPurchaseHistory(PurchaseHistoryData(10, "2,29 USD"), reply);
    EXPECT_FALSE(Store().IsInvoking("NewPurchaseHistory"));
  }
  // Waiting for the answers first matters, since an empty node could otherwise mean that a write
  // is still on its way.
  ASSERT_TRUE(AllAnswered());
  EXPECT_TRUE(Node("PurchaseHistory").is_null());
}

TEST_F(StoreSceneTest, AnUnknownProductShowsThePanelAndIsRecordedWithoutGems) {
  OpenAndSettle();
  Click("StoreButt");
  const purchases::Product unknown{"gems.7", "", ""};
  Store().OnPurchaseCompleted(&unknown);
  EXPECT_TRUE(Shown("SuccessfulPurchasePanel"));
  EXPECT_EQ(TextOf("TxPurchaseAmount"), "0") << "the panel's text as it was";
  EXPECT_TRUE(LogContains("Sorry this Product is not defined :("));
  Click("CollectGemsButt");
  EXPECT_EQ(V::Gems, 0);
  EXPECT_FALSE(Shown("SuccessfulPurchasePanel"));
  const json day = Records(1);
  // The empty price still gets its two pairs of apostrophes, which leaves four in a row at the end
  // of the key.
  EXPECT_TRUE(day.begin().key().ends_with("_Ann/Lee_''''")) << day.dump();
  EXPECT_EQ(day.begin().value(), Record("Ann/Lee", 0, "", {0, 0, 0, 0, 0, 0}));
  Store().OnPurchaseCompleted(nullptr);
  EXPECT_FALSE(Shown("SuccessfulPurchasePanel")) << "no product, nothing";
}

TEST_F(StoreSceneTest, WithoutASignedInPlayerNoRecordIsWrittenAndTheWaitEndsWithTheTimeText) {
  OpenAndSettle();
  V::PlayerName.clear();
  // Cleared after the scene has settled and before the purchase, so that the purchase finds no
  // time text and has to wait.
  GetCurrentTimeTest::timeData.reset();  // the scene's own time text still missing
  Click("StoreButt");
  BuyGems("BuyGems10");
  ASSERT_TRUE(FramesUntil([&] { return LogContains("Date:"); }));
  auto dates = [&] {
    return std::count_if(log.begin(), log.end(),
                         [](const std::string& l) { return l.starts_with("I Date:"); });
  };
  RunFor(0.5f);
  // Half a second holds about five repetitions; asking for four leaves room for where the frames
  // fall.
  EXPECT_GE(dates(), 4) << "every 0.1 s";
  GetCurrentTimeTest::timeData = "17-12-2026/9:5:3";
  RunFor(0.2f);
  // The 0.2 s before this count let a repetition that was already due run out. An unchanged count
  // over the next second then shows that the repeating has stopped.
  const auto silent = dates();
  RunFor(1);
  EXPECT_EQ(dates(), silent);
  ASSERT_TRUE(AllAnswered());
  EXPECT_TRUE(Node("PurchaseHistory").is_null());
  EXPECT_EQ(V::Gems10_Purchased, 1) << "the purchase itself counts";
}

TEST_F(StoreSceneTest, APaymentThatDoesNotGoThroughGrantsNothingAndSaysWhyWhenItCannotStart) {
  OpenAndSettle();
  Click("StoreButt");
  Click("BuyGems50");
  Click("TestPaymentCancel");
  EXPECT_FALSE(Shown("SuccessfulPurchasePanel"));
  EXPECT_EQ(V::Gems50_Purchased, 0);
  // A cancelled payment is the player's own choice, so no problem text appears.
  EXPECT_EQ(TextOf("TxPurchaseProblem"), "");

  // Changed while the store is open: the next click must already notice it, so availability cannot
  // be something read once when the scene loads.
  Configuration::Set("TestPurchases.Available", "false");
  Click("BuyGems50");
  EXPECT_FALSE(Shown("TestPayment"));
  EXPECT_EQ(TextOf("TxPurchaseProblem"), "Gem packs cannot be bought right now.");
  ASSERT_TRUE(AllAnswered());
  EXPECT_TRUE(Node("PurchaseHistory").is_null());
}

}  // namespace
}  // namespace hatchery
