#pragma once
#include <string_view>

#include "platform/ads/AdTypes.h"

namespace hatchery::ads {

// How a stand-in ad service behaves, read from the game's settings ("TestAds.<service>.<name>") at
// each load and show, so a test or a player can change it while the game runs.
struct TestAdSettings {
  bool available = true;                          // Available: the service works on this machine
  bool fill = true;                               // Fill: a load succeeds
  float loadDelay = 1;                            // LoadDelay: seconds from a load to its result
  float length = 5;                               // Length: seconds of the test ad's countdown
  bool skippable = true;                          // Skippable: the test ad offers its skip control
  ShowResult closeResult = ShowResult::Finished;  // CloseResult: failed, skipped or finished
  int rewardAmount = 1;  // RewardAmount: the reward a finished rewarded video carries

  // service: "Mediation", "EngineAds" or "MobileAds". A value that cannot be read counts as the
  // default, with one warning in the log.
  static TestAdSettings Read(std::string_view service);
};

}  // namespace hatchery::ads
