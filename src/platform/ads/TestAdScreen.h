#pragma once
#include <functional>
#include <string>

namespace hatchery::ads {

// What a stand-in shows as its full-screen test ad.
struct TestAd {
  std::string kind;     // "Rewarded video", "Interstitial"
  std::string network;  // who serves it, in words
  float length = 5;     // seconds of the countdown
  bool skippable = true;
};

// How a test ad left the screen: by its close control (after the countdown), by its skip control, or
// because its scene went (then its network reports nothing to the game: the listeners went too).
enum class AdEnd { Closed, Skipped, EndedWithScene };

// The full-canvas test ad over the active scene, one at a time for all the networks: a dark layer, the
// "Test ad" title, the kind and the network, the countdown, a skip control while it runs (where
// allowed) and a close control once it has run. A click elsewhere on the ad is an ad click.
// Objects: "TestAd" (the layer), "TestAdTitle", "TestAdKind", "TestAdCountdown", "TestAdHint",
// "TestAdSkip", "TestAdClose".
namespace TestAdScreen {
// False, showing nothing, while another test ad is on screen.
bool Open(const TestAd& ad, std::function<void(AdEnd)> ended, std::function<void()> clicked = {});
bool showing();
void ResetStatics();
}  // namespace TestAdScreen

}  // namespace hatchery::ads
