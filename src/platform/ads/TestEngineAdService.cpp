/*
 * Serves one timed test ad for all placements. Initialize begins the load, IsReady checks it, and
 * Show hands it to PlayTestAd with a callback that begins the next load and translates the way the
 * ad ended into a ShowResult. Settings are read afresh at each of these steps except IsReady.
 */
#include "platform/ads/TestEngineAdService.h"

#include "platform/ads/TestAdShow.h"
#include "platform/engine/Log.h"

namespace hatchery::ads {
namespace {
TestAdSettings Settings() { return TestAdSettings::Read("EngineAds"); }
}  // namespace

bool TestEngineAdService::IsSupported() { return Settings().available; }

void TestEngineAdService::Initialize(std::string_view gameId, bool testMode) {
  const TestAdSettings settings = Settings();
  if (gameId.empty()) {
    Log::Error("engine maker's ad service: no game id, nothing initialised");
    return;
  }
  if (!settings.available) {
    Log::Warning("engine maker's ad service: not supported here (TestAds.EngineAds.Available)");
    return;
  }
  gameId_ = std::string(gameId);
  testMode_ = testMode;
  ++initialisations_;
  load_.Begin(settings);
}

bool TestEngineAdService::IsReady(std::string_view placementId) {
  return initialised() && !placementId.empty() && load_.loaded();
}

void TestEngineAdService::Show(std::string_view placementId, std::function<void(ShowResult)> finished) {
  const TestAdSettings settings = Settings();
  // The captured settings fix the close result when the show starts, while the next load uses
  // those in force when the ad ends.
  auto ended = [this, settings, finished](AdEnd how) {
    // Runs before the early return, so a new load begins even when the scene took the ad away and
    // nothing is reported.
    load_.Begin(Settings());
    if (how == AdEnd::EndedWithScene || !finished) return;
    finished(how == AdEnd::Closed ? settings.closeResult : ShowResult::Skipped);
  };
  const bool shown =
      IsReady(placementId) && PlayTestAd(load_, settings, {"Rewarded video", "engine maker's ad service"},
                                         lifetime_.Guard(std::move(ended)));
  // The callback was copied into the closure above, so it is still usable here. A refused show
  // reports before Show returns.
  if (!shown && finished) finished(ShowResult::Failed);
}

}  // namespace hatchery::ads
