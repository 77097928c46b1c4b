/*
 * Checks the stored text of the online records and its way back into the game's static state. Two
 * tables list each key with the state field it carries, and visitors walk them: one fills the
 * state, one takes each field's text, others compare. A record therefore has one description here,
 * and a new key needs one line, at its place in the order. The tests write records directly or
 * save them through the services, then read them back with Download and CopyIntoState. Filling
 * comes before writing, and a snapshot of the texts before the state is reset.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CloudTest.h"
#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "online/AccountPassword.h"
#include "online/CloudDatabase.h"
#include "online/CloudPaths.h"
#include "online/EggsPanelData.h"
#include "online/EmailsData.h"
#include "online/GameData.h"
#include "online/PlayerData.h"
#include "online/sAFKplayers.h"
#include "pets/Pets.h"
#include "platform/engine/ProcessState.h"
#include "platform/web/Record.h"
#include "rewards/sScratchPanel.h"

namespace hatchery {
namespace {

using V = VarCntrl;
using Clock = GetCurrentTime;
// The third argument of a table line, looked at only by the round-trip test: a kWriteOnly key must
// be in the stored text, but the state is not expected to get its value back from that key.
constexpr bool kReadBack = true;
constexpr bool kWriteOnly = false;

// The player record's table: every key in its stored order, the state field it carries, and
// whether the copy step writes it back.
template <class Visit>
void PlayerTable(Visit&& v) {
  // The order of these calls is itself under test, since the keys of a written record must come in
  // the same sequence.
  v("AplayerID", V::PlayerID, kWriteOnly);
  v("AplayerName", V::PlayerName, kReadBack);
  v("AplayerOldNames", V::PlayerOldNames, kReadBack);
  v("AplayerPassword", V::PlayerPassword, kReadBack);
  v("AplayerEmail", V::PlayerEmail, kReadBack);
  v("AplayerRole", V::PlayerRole, kReadBack);
  v("AAccountTaken", V::AccountTaken, kReadBack);
  v("Gems10_Purchased", V::Gems10_Purchased, kReadBack);
  v("Gems50_Purchased", V::Gems50_Purchased, kReadBack);
  v("Gems100_Purchased", V::Gems100_Purchased, kReadBack);
  v("Gems250_Purchased", V::Gems250_Purchased, kReadBack);
  v("Gems500_Purchased", V::Gems500_Purchased, kReadBack);
  v("Gems1000_Purchased", V::Gems1000_Purchased, kReadBack);
  v("RateUs", V::RateUs, kReadBack);
  v("YoutubeSub", V::YoutubeSub, kReadBack);
  v("discordJoin", V::discordJoin, kReadBack);
  // From here on some fields appear a second time under a D key. The copy is written along with
  // the first key and not read back, so the first key alone restores the field.
  v("DAplayerID", V::PlayerID, kWriteOnly);
  v("DAplayerName", V::PlayerName, kWriteOnly);
  v("DAplayerPassword", V::PlayerPassword, kWriteOnly);
  v("DAplayerEmail", V::PlayerEmail, kWriteOnly);
  v("DAplayerRole", V::PlayerRole, kWriteOnly);
  v("DAAccountTaken", V::AccountTaken, kWriteOnly);
  v("TTutorial", V::tutorial, kReadBack);
  v("coins", V::Coins, kReadBack);
  v("Dcoins", V::Coins, kWriteOnly);
  v("lvl", V::LvL, kReadBack);
  v("DDlvl", V::LvL, kWriteOnly);
  v("nexlvlprice", V::NextLvLprice, kReadBack);
  v("nexlvlEXP", V::NextLvLExp, kReadBack);
  v("AEXP", V::EXP, kReadBack);
  v("DAEXP", V::EXP, kWriteOnly);
  v("offlinecoins", V::OfflineCoins, kReadBack);
  v("gems", V::Gems, kReadBack);
  v("Dgems", V::Gems, kWriteOnly);
  // Trophys and PlayerID are the two fields with no read-back key at all; after a load they hold
  // what a new player has.
  v("trophys", V::Trophys, kWriteOnly);
  v("rebirths", V::Rebirths, kReadBack);
  v("scratches", V::Scratches, kReadBack);
  v("Dscratches", V::Scratches, kWriteOnly);
  v("scratches0to16", V::Scratches0to16, kReadBack);
  v("Dscratches0to16", V::Scratches0to16, kWriteOnly);
  v("available3EggsOpenBoost", V::Available3EggsOpenBoost, kReadBack);
  v("availableFastOpenBoost", V::AvailableFastOpenBoost, kReadBack);
  v("availableAutoOpenBoost", V::AvailableAutoOpenBoost, kReadBack);
  v("availableLegendaryCard", V::AvailableLegendaryCard, kReadBack);
  v("availableMythicCard", V::AvailableMythicCard, kReadBack);
  v("availableVIPCard", V::AvailableVIPCard, kReadBack);
  v("dPetName", Pets::petName, kReadBack);
  v("dpetRarity", Pets::petRarity, kReadBack);
  v("dLvl", Pets::lvl, kReadBack);
  v("dupgradelvlprice", Pets::Upgradelvlprice, kReadBack);
  v("dcoinsAdd", Pets::CoinsAdd, kReadBack);
  v("dpetsNumber", Pets::PetsNumber, kReadBack);
  v("dmaxoEqupied", Pets::MaxoEqupied, kReadBack);
  v("dOEqupied", Pets::oEqupied, kReadBack);
  v("dOPetsPlaying", Pets::oPetsPlaying, kReadBack);
  v("dalloEqupied", Pets::AlloEqupied, kReadBack);
  v("dEGGsSlider", V::EGGsSlider, kReadBack);
  v("AnimalEggMaxOpen10", V::AnimalEggMaxOpen10, kReadBack);
  v("AnimalEggTiredTime10", V::AnimalEggTiredTime10, kReadBack);
  v("AnimalEggIsTired10", V::AnimalEggIsTired10, kReadBack);
  v("rewardsNames", V::RewardsNames, kReadBack);
  v("rewardsQuantity", V::RewardsQuantity, kReadBack);
  v("scratchHiders", V::ScratchHiders, kReadBack);
  v("lastCurrentTimeToData", Clock::LastCurrentTimeToData, kReadBack);
  v("scrachEndTimeToData", Clock::ScrachEndTimeToData, kReadBack);
  v("yToData", Clock::YToData, kReadBack);
  // These keys and fields differ in letter case only: "mToData" carries MToData, while "mmToData"
  // carries mToData. Swapping the two would still compile.
  v("mToData", Clock::MToData, kReadBack);
  v("dToData", Clock::DToData, kReadBack);
  v("hToData", Clock::hToData, kReadBack);
  v("mmToData", Clock::mToData, kReadBack);
  v("sToData", Clock::sToData, kReadBack);
  v("scratchToReset", sScratchPanel::ScratchToReset, kReadBack);
  v("avaliableReward", V::AvaliableReward, kReadBack);
  v("gemsRewardScratch", V::GemsRewardScratch, kReadBack);
  v("Info_TotalTimePlayed", V::Info_TotalTimePlayed, kReadBack);
  v("Info_PlayerCountry", V::Info_PlayerCountry, kReadBack);
  v("maxIronSourceRewardedVideo", V::MaxIronsourceRewardedVideo, kReadBack);
  v("maxUnityRewardedVideo", V::MaxUnityRewardedVideo, kReadBack);
}

// Two separate loops, because the record holds dPetsTaken0 to dPetsTaken9 first and dNextCard0 to
// dNextCard9 after them, not in pairs per egg.
template <class Visit>
void EggsTable(Visit&& v) {
  for (int egg = 0; egg < 10; ++egg) v("dPetsTaken" + std::to_string(egg), V::PetsTaken(egg), kReadBack);
  for (int egg = 0; egg < 10; ++egg) v("dNextCard" + std::to_string(egg), V::NextCard(egg), kReadBack);
}

// Lengths written out as numbers on purpose: comparing a record with the state cannot notice an
// array whose size changed in both.
const std::map<std::string, std::size_t> kArrayLengths = {{"availableLegendaryCard", 10},
                                                          {"availableMythicCard", 10},
                                                          {"availableVIPCard", 10},
                                                          {"dPetName", 101},
                                                          {"dpetRarity", 101},
                                                          {"dLvl", 101},
                                                          {"dupgradelvlprice", 101},
                                                          {"dcoinsAdd", 101},
                                                          {"dOEqupied", 101},
                                                          {"dOPetsPlaying", 101},
                                                          {"dEGGsSlider", 10},
                                                          {"rewardsNames", 16},
                                                          {"rewardsQuantity", 16},
                                                          {"scratchHiders", 16}};

// Distinct values for field number n and element i, reaching the edges of each type.
void Fill(std::string& value, int n, int i) {
  // Field 2 gives "v2.0"; field 3 gives "v3.0" followed by quotes, a backslash, two- and
  // three-byte UTF-8 characters and a tab, which the writer has to escape or pass on unharmed.
  value = "v" + std::to_string(n) + "." + std::to_string(i) +
          (n % 3 == 0 ? " \"q\" \\ \xC3\xA9 \xE2\x98\x83 \t" : "");
}
void Fill(int& value, int n, int i) {
  const int edges[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1};
  // Field 7 gives 700021 and field 8 gives -800024; in field 5 the first three elements are the
  // edges, and a plain int, being element 0, gets the minimum. With at most 98 fields the product
  // stays below ten million, far from overflow.
  value = i < 3 && n % 5 == 0 ? edges[i] : (n * 100003 + i * 7) * (n % 2 == 0 ? -1 : 1);
}
void Fill(float& value, int n, int i) {
  const float edges[] = {-0.0f,
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::lowest(),
                         0.1f,
                         16777216.0f,
                         1.00000012f};
  // Unsigned arithmetic, so the products wrap with a defined result. The mask clears bit 23, the
  // lowest exponent bit: an exponent of 255, which would mean infinity or NaN and has no JSON
  // number, becomes 254.
  const std::uint32_t bits =
      (static_cast<std::uint32_t>(n) * 2654435761u + static_cast<std::uint32_t>(i) * 40503u) &
      0xFF7FFFFFu;  // any sign and mantissa, exponent below the non-finite one
  value = i < 7 && n % 4 == 0 ? edges[i] : std::bit_cast<float>(bits);
}
// Two values cannot be distinct for each field, so this gives a mixture: field 3 is true (21 % 5 =
// 1), field 4 is false (28 % 5 = 3).
void Fill(bool& value, int n, int i) { value = (n * 7 + i * 3) % 5 < 2; }
void Fill(unsigned char& value, int n, int i) { value = static_cast<unsigned char>((n * 37 + i * 11) % 256); }
// Elements get their own index, so a shifted or swapped array shows. The overloads above must stay
// declared before this template: for element types such as int, the call inside finds only what
// was declared earlier.
template <class T, std::size_t N>
void Fill(std::array<T, N>& values, int n, int) {
  for (std::size_t i = 0; i < N; ++i) Fill(values[i], n, static_cast<int>(i));
}

// The record and the expected field text both pass through this parse, so numbers are compared as
// values and not by the digits they were written with.
nlohmann::json Exact(const std::string& text) {
  std::string problem;
  return record_text::Parse(text, problem);  // floats as the single-precision values they name
}

// Uses the record writer itself, which lets fields of different types be kept and compared as
// plain strings.
template <class T>
std::string Text(const T& value) {
  std::string out;
  record_text::Append(out, value);
  return out;
}

// The state as the record's keys show it.
std::map<std::string, std::string> KeyTexts() {
  std::map<std::string, std::string> texts;
  auto take = [&](const std::string& key, const auto& field, bool) { texts[key] = Text(field); };
  PlayerTable(take);
  EggsTable(take);
  return texts;
}

// Every field of both tables, each with values of its own.
void FillState() {
  // Coins is listed as both coins and Dcoins. Remembering addresses fills such a field once, and n
  // grows only with a new field, so the numbering runs on through both tables without gaps.
  std::set<const void*> filled;
  int n = 0;
  auto fill = [&](const std::string&, auto& field, bool) {
    if (filled.insert(&field).second) Fill(field, ++n, 0);
  };
  PlayerTable(fill);
  EggsTable(fill);
}

// An ordinary nlohmann::json sorts its keys and would hide a changed order.
std::vector<std::string> Keys(const std::string& json) {
  std::vector<std::string> keys;
  const auto parsed = nlohmann::ordered_json::parse(json);  // in the order of the text
  for (const auto& [key, value] : parsed.items()) keys.push_back(key);
  return keys;
}

class RecordsTest : public test::CloudTest {
 protected:
  template <class Record>
  std::optional<Record> Download(const std::string& path) {
    // The answer comes in a callback while frames run. The flag is needed beside the optional,
    // because an empty optional is also the proper answer for a node that does not exist.
    std::optional<Record> downloaded;
    bool answered = false;
    CloudDatabase().Get<Record>(path, [&](std::optional<Record> record) {
      downloaded = std::move(record);
      answered = true;
    });
    EXPECT_TRUE(FramesUntil([&] { return answered; })) << path;
    return downloaded;
  }
};

TEST_F(RecordsTest, KeysFollowTheTablesInOrderAndCarryTheirStateFields) {
  FillState();
  std::vector<std::string> playerKeys;
  PlayerTable([&](const std::string& key, const auto&, bool) { playerKeys.push_back(key); });
  const std::string player = WriteRecord(PlayerData());
  // A second guard beside the comparison of keys: dropping a key from both the record and the
  // table would otherwise go unnoticed.
  ASSERT_EQ(playerKeys.size(), 78u);
  EXPECT_EQ(Keys(player), playerKeys);

  std::vector<std::string> eggsKeys;
  EggsTable([&](const std::string& key, const auto&, bool) { eggsKeys.push_back(key); });
  const std::string eggs = WriteRecord(EggsPanelData());
  EXPECT_EQ(Keys(eggs), eggsKeys);

  const auto json = Exact(player);
  const auto eggsJson = Exact(eggs);
  const auto texts = KeyTexts();
  // Makes a visitor bound to one parsed record, so the same comparison serves both tables. A key
  // absent from the record makes at() throw, which fails the test.
  auto check = [&](const nlohmann::json& record) {
    return [&](const std::string& key, const auto& field, bool) {
      EXPECT_EQ(record.at(key), Exact(Text(field))) << key;
      if (auto length = kArrayLengths.find(key); length != kArrayLengths.end()) {
        EXPECT_EQ(record.at(key).size(), length->second) << key;
      }
    };
  };
  PlayerTable(check(json));
  EggsTable(check(eggsJson));
  for (int egg = 0; egg < 10; ++egg) {
    EXPECT_EQ(eggsJson.at("dPetsTaken" + std::to_string(egg)).size(), 6u);
    EXPECT_EQ(eggsJson.at("dNextCard" + std::to_string(egg)).size(), 3u);
  }
  // A player whose multiplier is 8 and whose identifier nothing set.
  V::Rebirths = 8;
  // FillState had set the identifier to "v1.0". Once cleared, both of its keys must still be
  // written, as empty strings.
  V::PlayerID.clear();
  const auto eight = nlohmann::json::parse(WriteRecord(PlayerData()));
  EXPECT_EQ(eight["rebirths"], 8);
  EXPECT_EQ(eight["AplayerID"], "");
  EXPECT_EQ(eight["DAplayerID"], "");
}

TEST_F(RecordsTest, ASaveRoundTripsEveryKeyIntoAFreshState) {
  BuildScene();
  FillState();
  // The filled password is ordinary text, so a real hash takes its place for the match at the end.
  const auto hash = AccountPassword::Hash("Open Sesame");
  ASSERT_TRUE(hash);
  V::PlayerPassword = *hash;
  V::PlayerName = "Round Trip";
  V::Rebirths = 4;
  // Taken after the three fields above are set and before the reset, since it is the only copy of
  // the old state to compare with.
  const auto saved = KeyTexts();
  SavingData::staticPostEggsDataToDatabase();
  SavingData::staticPostToDatabase();
  ASSERT_TRUE(AllAnswered());
  const std::string stored = Stored("Players/round%20trip.json");
  EXPECT_EQ(stored.find("Open Sesame"), std::string::npos);
  EXPECT_EQ(stored.find("open sesame"), std::string::npos);

  // With the state back at its starting values, whatever matches the snapshot below must have come
  // from the downloads.
  ResetProcessState();
  UseDatabase(services.baseUrl());
  // The account was saved as "Round Trip"; two other spellings must lead to its records, as paths
  // do not depend on letter case.
  const auto player = Download<PlayerData>(CloudPaths::Player("round trip"));
  const auto eggs = Download<EggsPanelData>(CloudPaths::Eggs("ROUND TRIP"));
  ASSERT_TRUE(player && eggs);
  player->CopyIntoState();
  eggs->CopyIntoState();
  EXPECT_FALSE(LogContains("unreadable record"));

  const auto restored = KeyTexts();
  auto check = [&](const std::string& key, const auto&, bool readBack) {
    if (readBack) {
      EXPECT_EQ(restored.at(key), saved.at(key)) << key;
    }
  };
  PlayerTable(check);
  EggsTable(check);
  // Written, never read back: the stored text has them, the state keeps a new player's values.
  EXPECT_EQ(V::PlayerID, "");
  EXPECT_EQ(V::Trophys, 0.0f);
  // The check above passes over write-only keys, so here the stored text itself is compared for
  // the whole player table.
  const auto json = Exact(stored);
  PlayerTable([&](const std::string& key, const auto&, bool) {
    EXPECT_EQ(json.at(key), Exact(saved.at(key))) << key;
  });
  EXPECT_TRUE(AccountPassword::Matches(V::PlayerPassword, "OPEN sesame"));
}

TEST_F(RecordsTest, AMissingNodeIsNoRecordAndMissingKeysLeaveTheirFields) {
  EXPECT_FALSE(Download<PlayerData>(CloudPaths::Player("nobody")).has_value());
  EXPECT_FALSE(Download<EggsPanelData>(CloudPaths::Eggs("nobody")).has_value());

  V::PlayerName = "keeper";
  V::Rebirths = 16;
  Pets::petName[0] = "Tree";
  // One good key, one array of length 1 where 101 is expected, and one unknown key. Only coins may
  // change: the short array is refused whole, so "Flower" does not replace "Tree", and the unknown
  // key does not spoil the rest.
  ASSERT_EQ(
      client->put("/db/Players/part.json", R"({"coins": 5, "dPetName": ["Flower"], "unknown": 1})").status,
      200);
  const auto part = Download<PlayerData>(CloudPaths::Player("part"));
  ASSERT_TRUE(part);
  part->CopyIntoState();
  EXPECT_EQ(V::Coins, 5.0f);
  EXPECT_EQ(V::PlayerName, "keeper");
  EXPECT_EQ(V::Rebirths, 16);
  EXPECT_EQ(Pets::petName[0], "Tree") << "an array of another length is not taken in part";
  EXPECT_TRUE(LogContains("wrong type for dPetName"));
}

TEST_F(RecordsTest, TheSmallRecordsKeepTheirFormats) {
  // The largest 64-bit value, 9223372036854775807, has no exact double, so a counter that passed
  // through floating point on the way would come back changed.
  GameData counter(std::numeric_limits<std::int64_t>::max());
  CloudDatabase().Put(CloudPaths::kNextID, counter);
  ASSERT_TRUE(AllAnswered());
  const auto read = Download<GameData>(std::string(CloudPaths::kNextID));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->NextID, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(WriteRecord(GameData(9)), R"({"NextID":9})");

  EXPECT_EQ(WriteRecord(sAFKplayers()), R"({"AFK":""})");

  V::PlayerEmail = "Bob.Smith";
  V::PlayerEmailSite = "@mail";
  V::PlayerEmailDomain = ".com";
  V::PlayerName = "Bob";
  V::PlayerPassword = "$argon2id$stand-in";
  EXPECT_EQ(WriteRecord(EmailsData()),
            R"({"Email":"Bob.Smith","EmailSite":"@mail","EmailDomain":".com","PlayerName":"Bob",)"
            R"("PlayerPassword":"$argon2id$stand-in"})");
  // The path takes only the part before the @, in lower case, while the record above keeps
  // "Bob.Smith" as typed. Site and domain do not enter the path.
  EXPECT_EQ(CloudPaths::Email("Bob.Smith"), "PlayersEmails/bob.smith.json");
  // The month has no leading zero: March is 2021-3, not 2021-03.
  EXPECT_EQ(CloudPaths::ActiveMonth(2021, 3), "AFKplayers/2021-3.json");
}

}  // namespace
}  // namespace hatchery
