#pragma once
#include <string>

#include "platform/ads/EngineAdService.h"
#include "platform/ads/TestAdScreen.h"
#include "platform/ads/TimedLoad.h"
#include "platform/system/Lifetime.h"

namespace hatchery::ads {

// Our stand-in for the engine maker's ad service, set by the settings "TestAds.EngineAds.*". It is
// supported where Available is true; Initialize loads one test ad that serves every placement; after
// each show the next loads by itself, and initialising again retries a load that did not fill. A show
// runs the test ad: its close control reports the setting CloseResult, its skip control skipped. A
// placement that is not ready, or a test ad already on screen, reports failed at once.
class TestEngineAdService final : public EngineAdService {
 public:
  bool IsSupported() override;
  void Initialize(std::string_view gameId, bool testMode) override;
  bool IsReady(std::string_view placementId) override;
  void Show(std::string_view placementId, std::function<void(ShowResult)> finished) override;

  bool initialised() const { return !gameId_.empty(); }
  bool testMode() const { return testMode_; }
  int initialisations() const { return initialisations_; }

 private:
  std::string gameId_;
  bool testMode_ = false;
  int initialisations_ = 0;
  TimedLoad load_;
  Lifetime lifetime_;
};

}  // namespace hatchery::ads
