// The stand-ins' settings: defaults a player can use, values from the settings file, unreadable values.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/ads/TestAdSettings.h"
#include "platform/system/Configuration.h"
#include "platform/system/SettingValues.h"
#include "support/EngineTest.h"

namespace hatchery::test {
namespace {

using ads::ShowResult;
using ads::TestAdSettings;

using AdSettingsTest = EngineTest;

// Nothing is set here, so the values come from the defaults, and SCOPED_TRACE names the service
// whose check fails.
TEST_F(AdSettingsTest, EveryServiceDefaultsToAShortTestAdThatFillsAndRewards) {
  for (const char* service : {"Mediation", "EngineAds", "MobileAds"}) {
    SCOPED_TRACE(service);
    const TestAdSettings s = TestAdSettings::Read(service);
    EXPECT_TRUE(s.available);
    EXPECT_TRUE(s.fill);
    EXPECT_EQ(s.loadDelay, 1);
    EXPECT_EQ(s.length, 5);
    EXPECT_TRUE(s.skippable);
    EXPECT_EQ(s.closeResult, ShowResult::Finished);
    EXPECT_EQ(s.rewardAmount, 1);
  }
  // The fallback argument is the opposite of the expected answer, so true has to come from a
  // stored setting and not from the call itself.
  EXPECT_TRUE(Configuration::Flag("TestPurchases.Available", false));
}

TEST_F(AdSettingsTest, TheSettingsFileSetsEachServiceOnItsOwn) {
  const auto file = configDir / "settings.json";
  // Booleans and numbers are written as JSON strings here. Mediation gets no key at all, which is
  // what the check of its fill relies on.
  std::ofstream(file) << R"({"TestAds.MobileAds.Fill": "false", "TestAds.MobileAds.LoadDelay": "0.25",
    "TestAds.MobileAds.Length": "0", "TestAds.MobileAds.Skippable": "false",
    "TestAds.MobileAds.CloseResult": "skipped", "TestAds.MobileAds.RewardAmount": "12",
    "TestAds.EngineAds.Available": "false", "TestPurchases.Available": "false"})";
  ASSERT_TRUE(Configuration::Load(file));
  EXPECT_FALSE(LogContains("ignored key"));
  const TestAdSettings mobile = TestAdSettings::Read("MobileAds");
  EXPECT_FALSE(mobile.fill);
  // 0.25 has an exact binary form, so plain equality is sound for this float.
  EXPECT_EQ(mobile.loadDelay, 0.25f);
  EXPECT_EQ(mobile.length, 0);
  EXPECT_FALSE(mobile.skippable);
  EXPECT_EQ(mobile.closeResult, ShowResult::Skipped);
  EXPECT_EQ(mobile.rewardAmount, 12);
  EXPECT_FALSE(TestAdSettings::Read("EngineAds").available);
  EXPECT_TRUE(TestAdSettings::Read("Mediation").fill);
  EXPECT_FALSE(Configuration::Flag("TestPurchases.Available", true));
}

TEST_F(AdSettingsTest, AnUnreadableValueCountsAsTheDefaultWithOneWarning) {
  // One value per kind of setting, each wrong in its own way: a word that is no boolean, a
  // negative delay, text for a number, an unknown result name, a fraction for a whole amount, and
  // an empty string.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"TestAds.Mediation.Fill", "yes"},         {"TestAds.Mediation.LoadDelay", "-1"},
      {"TestAds.Mediation.Length", "soon"},      {"TestAds.Mediation.CloseResult", "rewarded"},
      {"TestAds.Mediation.RewardAmount", "2.5"}, {"TestAds.Mediation.Skippable", ""}};
  for (auto& [key, value] : bad) Configuration::Set(key, value);
  // The result of this first read is dropped on purpose. Two reads meet the same bad values, so
  // the count of one warning per key below shows that reading again does not warn again.
  TestAdSettings::Read("Mediation");
  const TestAdSettings s = TestAdSettings::Read("Mediation");
  // A default-constructed object is the reference, so this test need not change when a default
  // does.
  const TestAdSettings d;
  EXPECT_EQ(s.fill, d.fill);
  EXPECT_EQ(s.loadDelay, d.loadDelay);
  EXPECT_EQ(s.length, d.length);
  EXPECT_EQ(s.closeResult, d.closeResult);
  EXPECT_EQ(s.rewardAmount, d.rewardAmount);
  EXPECT_EQ(s.skippable, d.skippable);
  for (auto& [key, value] : bad) {
    // The init capture gives the lambda an ordinary reference to the structured binding, which not
    // every compiler lets a lambda capture directly.
    const auto warnings = std::count_if(log.begin(), log.end(), [&, &key = key](const std::string& line) {
      return line.starts_with("W ") && line.find(key) != std::string::npos;
    });
    EXPECT_EQ(warnings, 1) << key;
  }
}

}  // namespace
}  // namespace hatchery::test
