#pragma once
#include <functional>
#include <string>

#include "platform/ads/TestAdScreen.h"
#include "platform/ads/TimedLoad.h"

namespace hatchery::ads {

// Shows a stand-in's loaded ad as the test ad, which spends the load. False, showing and spending
// nothing, when nothing is loaded or another test ad is on screen.
bool PlayTestAd(TimedLoad& load, const TestAdSettings& settings, TestAd ad, std::function<void(AdEnd)> ended,
                std::function<void()> clicked = {});

}  // namespace hatchery::ads
