#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "platform/ads/AdTypes.h"

namespace hatchery::ads {

// The engine maker's ad service: videos of named placements, shown with a finish callback.
class EngineAdService {
 public:
  // The placement the service shows when none is named.
  static constexpr std::string_view kDefaultPlacement = "video";

  static EngineAdService& Instance();
  static void Install(std::unique_ptr<EngineAdService> service);
  static void ResetStatics();  // a fresh stand-in

  virtual ~EngineAdService() = default;

  virtual bool IsSupported() = 0;
  virtual void Initialize(std::string_view gameId, bool testMode) = 0;
  virtual bool IsReady(std::string_view placementId) = 0;
  // The callback runs once on the main thread: at once when nothing can be shown, else when the ad
  // leaves the screen. It is dropped, uncalled, when the scene changes during the ad.
  virtual void Show(std::string_view placementId, std::function<void(ShowResult)> finished) = 0;
};

}  // namespace hatchery::ads
