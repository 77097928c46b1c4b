// The review and purchase records: their keys in order, and the nodes the time script's reply and
// the player's name give them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/TimeReply.h"
#include "core/VarCntrl.h"
#include "online/BadReviewsData.h"
#include "online/CloudPaths.h"
#include "online/PurchaseHistoryData.h"
#include "platform/system/Device.h"
#include "platform/web/Record.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

using V = VarCntrl;
using UploadRecordsTest = test::EngineTest;

// The records are compared as whole text, so a renamed, added or reordered key fails, and quotes
// typed in a review must arrive escaped.
TEST_F(UploadRecordsTest, TheRecordsCarryTheirKeysInOrderFromTheStateOfTheirMoment) {
  V::PlayerName = "Ann";
  V::PlayerEmail = "ann.b";
  GameManager::Review = "Too \"slow\"";
  EXPECT_EQ(WriteRecord(BadReviewsData()),
            R"({"PlayerName":"Ann","PlayerEmail":"ann.b","review":"Too \"slow\"",)"
            R"("Version":")" +
                Device::ApplicationVersion() + R"("})");
  V::Gems10_Purchased = 2;
  V::Gems1000_Purchased = 1;
  // The counts are taken when the record is built: the later change of Gems1000_Purchased to 5
  // leaves 1 in the written text.
  const PurchaseHistoryData purchase(1000, "109,99 USD");
  V::Gems1000_Purchased = 5;
  EXPECT_EQ(WriteRecord(purchase), R"({"PlayerName":"Ann","PlayerEmail":"ann.b","GemsAmount":1000,)"
                                   R"("GemsPrice":"109,99 USD","Gems10_Purchased":2,"Gems50_Purchased":0,)"
                                   R"("Gems100_Purchased":0,"Gems250_Purchased":0,"Gems500_Purchased":0,)"
                                   R"("Gems1000_Purchased":1})");
}

TEST_F(UploadRecordsTest, AReplyStampsTheNodeWithItsDateAsReceivedAndItsTimeWithoutLeadingZeros) {
  struct Case {
    std::string reply, name;
    std::optional<std::string> review, purchase;  // none: no record
  };
  // In the first case 21:04:09 becomes 21:4:9, with each colon escaped as %3A, while the date
  // keeps its zeros. The price stands between two single quotes on each side, so %27%272%2C29
  // reads as two quotes and then 2,29. A fourth time field is ignored, and blanks or a plus sign
  // by a number are accepted. An empty reply, a missing slash, a missing field or a letter in a
  // number gives no stamp.
  const std::vector<Case> cases = {
      {"17-12-2026/21:04:09", "player1", "Reviews/17-12-2026/21%3A4%3A9_player1.json",
       "PurchaseHistory/17-12-2026/21%3A4%3A9_player1_%27%272%2C29%20USD%27%27.json"},
      {"07-03-2026/00:00:00", "Ann Lee", "Reviews/07-03-2026/0%3A0%3A0_Ann%20Lee.json",
       "PurchaseHistory/07-03-2026/0%3A0%3A0_Ann%20Lee_%27%272%2C29%20USD%27%27.json"},
      // The name as typed, in one segment: no deeper node, no other node.
      {"1-2-2026/1:2:3:4", "a/../b", "Reviews/1-2-2026/1%3A2%3A3_a%2F..%2Fb.json",
       "PurchaseHistory/1-2-2026/1%3A2%3A3_a%2F..%2Fb_%27%272%2C29%20USD%27%27.json"},
      {"1-2-2026/ 7 :+8:9", "x", "Reviews/1-2-2026/7%3A8%3A9_x.json",
       "PurchaseHistory/1-2-2026/7%3A8%3A9_x_%27%272%2C29%20USD%27%27.json"},
      {"", "x", std::nullopt, std::nullopt},
      {"17-12-2026 21:04:09", "x", std::nullopt, std::nullopt},
      {"17-12-2026/21:04", "x", std::nullopt, std::nullopt},
      {"17-12-2026/21:4x:09", "x", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    const std::optional<TimeReply::Stamp> stamp = TimeReply::ReadStamp(c.reply);
    // Stopping here on a mismatch keeps the dereferences below valid; review and purchase are
    // filled or empty together in each case, so testing one is enough.
    ASSERT_EQ(stamp.has_value(), c.review.has_value());
    if (!stamp) continue;
    EXPECT_EQ(CloudPaths::Review(stamp->date, stamp->TimeText(), c.name), *c.review);
    EXPECT_EQ(CloudPaths::PurchaseHistory(stamp->date, stamp->TimeText(), c.name, "2,29 USD"), *c.purchase);
  }
}

}  // namespace
}  // namespace hatchery
