/*
 * Builds a TestAdSettings from the game's configuration, one lookup per field under a prefix made
 * from the service name: Read("Mediation") asks for "TestAds.Mediation.Fill" and its siblings. No
 * result is kept between calls.
 */
#include "platform/ads/TestAdSettings.h"

#include <string>

#include "platform/system/SettingValues.h"

namespace hatchery::ads {

TestAdSettings TestAdSettings::Read(std::string_view service) {
  const std::string prefix = "TestAds." + std::string(service) + ".";
  // An untouched instance supplies the fallbacks, so changing an initialiser in the header changes
  // the default used here.
  const TestAdSettings d;
  TestAdSettings s;
  s.available = Configuration::Flag(prefix + "Available", d.available);
  s.fill = Configuration::Flag(prefix + "Fill", d.fill);
  s.loadDelay = Configuration::Seconds(prefix + "LoadDelay", d.loadDelay);
  s.length = Configuration::Seconds(prefix + "Length", d.length);
  s.skippable = Configuration::Flag(prefix + "Skippable", d.skippable);
  // In the order of ShowResult.
  s.closeResult = static_cast<ShowResult>(Configuration::Choice(
      prefix + "CloseResult", {"failed", "skipped", "finished"}, static_cast<int>(d.closeResult)));
  s.rewardAmount = Configuration::Count(prefix + "RewardAmount", d.rewardAmount);
  return s;
}

}  // namespace hatchery::ads
