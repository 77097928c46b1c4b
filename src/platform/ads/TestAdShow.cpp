/*
 * Starts a loaded test ad, taking its length and skippable flag from the settings rather than from
 * the caller's ad.
 */
#include "platform/engine/Screen.h"
#include "platform/ads/TestAdShow.h"

namespace hatchery::ads {

bool PlayTestAd(TimedLoad& load, const TestAdSettings& settings, TestAd ad, std::function<void(AdEnd)> ended,
                std::function<void()> clicked) {
  if (!load.loaded() || TestAdScreen::showing()) return false;
  ad.length = settings.length;
  ad.skippable = settings.skippable;
  // Comes after both checks, so a refused show keeps its load.
  load.Spend();
  return TestAdScreen::Open(ad, std::move(ended), std::move(clicked));
}

}  // namespace hatchery::ads
