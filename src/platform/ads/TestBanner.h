#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/MobileAdNetwork.h"
#include "platform/ads/TimedLoad.h"
#include "platform/ui/OverlayLayer.h"

namespace hatchery::ads {

class TestBannerView;

// The banner views of the stand-in and the one strip that shows the newest loaded one: "TestBanner",
// the bottom 150 canvas pixels, with "TestBannerTitle" and "TestBannerUnit".
class BannerBoard {
 public:
  BannerBoard() = default;
  ~BannerBoard();
  void Add(TestBannerView* view) { views_.push_back(view); }
  void Remove(TestBannerView* view);
  // Shows the strip while a view is loaded, takes it away when none is.
  void Refresh();

 private:
  std::vector<TestBannerView*> views_;
  OverlaySlot strip_{"TestBanner", OverlayLayer::kBanner};
  std::string shownUnit_;
};

class TestBannerView final : public BannerView {
 public:
  TestBannerView(std::shared_ptr<BannerBoard> board, std::string unit);
  ~TestBannerView() override;
  void LoadAd(const AdRequest& request) override;

  const std::string& unit() const { return unit_; }
  bool loaded() { return load_.loaded(); }

 private:
  std::shared_ptr<BannerBoard> board_;
  std::string unit_;
  TimedLoad load_;
};

}  // namespace hatchery::ads
