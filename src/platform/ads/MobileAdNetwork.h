#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/Signal.h"

namespace hatchery::ads {

// A request for an ad; the game sends empty ones (no targeting).
struct AdRequest {};

// What a rewarded video gave.
struct Reward {
  std::string type;
  int amount = 0;
};

// A full-screen ad of one unit; one load serves one show. The object may be dropped while its ad is
// on screen: the ad plays on, and its closed event goes nowhere.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() = 0;
  virtual void Show() = 0;
  Signal<> adClosed{"interstitial closed"};
};

// The network's one shared rewarded-video object.
class RewardedVideoAd {
 public:
  virtual ~RewardedVideoAd() = default;
  virtual void LoadAd(const AdRequest& request, std::string_view adUnitId) = 0;
  virtual bool IsLoaded() = 0;
  virtual void Show() = 0;
  // Arrives on the network's own thread, never on the main thread: a handler may only hand the
  // reward over (an atomic), as nothing else of the game is safe to touch there.
  Signal<const Reward&> adRewarded{"rewarded video rewarded"};
  Signal<> adClosed{"rewarded video closed"};  // on the main thread
};

enum class AdSize { Banner };      // the standard banner, 320 x 50
enum class AdPosition { Bottom };  // across the bottom of the screen

// A banner: once loaded, it stays on screen, across scene changes, until the object is dropped.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
};

// The mobile ad network: banner, interstitials and the rewarded video.
class MobileAdNetwork {
 public:
  static MobileAdNetwork& Instance();
  static void Install(std::unique_ptr<MobileAdNetwork> network);
  static void ResetStatics();  // a fresh stand-in

  virtual ~MobileAdNetwork() = default;

  virtual void Initialize(std::string_view appId) = 0;
  virtual std::unique_ptr<InterstitialAd> NewInterstitial(std::string_view adUnitId) = 0;
  virtual RewardedVideoAd& RewardedVideo() = 0;
  virtual std::unique_ptr<BannerView> NewBanner(std::string_view adUnitId, AdSize size,
                                                AdPosition position) = 0;
};

}  // namespace hatchery::ads
