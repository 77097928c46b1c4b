/*
 * Keeps one banner strip in step with the banner views that exist. Each view registers with the
 * shared board on construction and leaves it on destruction; Refresh then picks the view to show,
 * opens or closes the strip, and publishes the height it takes through BannerArea.
 */
#include "platform/engine/Screen.h"
#include "platform/ads/TestBanner.h"

#include <algorithm>

#include "platform/ads/BannerArea.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/ui/OverlayParts.h"

namespace hatchery::ads {
namespace {

void BuildStrip(GameObject& root, const std::string& unit) {
  using namespace overlay;
  const float w = static_cast<float>(Screen::width), h = BannerArea::kStandardHeight;
  // Places the strip against the bottom edge: a screen height of 1920 and a strip of 150 give y =
  // 1770.
  root.transform.localPosition = {0, static_cast<float>(Screen::height) - h, 0};
  root.transform.size = {w, h};
  Fill(root, Look::Paper);
  Words(root, "TestBannerTitle", 0, 14, w, 70, "Test banner", 46, Look::Ink, true);
  Words(root, "TestBannerUnit", 0, 84, w, 50, "mobile ad network \u00b7 " + unit, 30, Look::Quiet);
}

}  // namespace

BannerBoard::~BannerBoard() {
  if (strip_.open()) BannerArea::Set(0);
}

void BannerBoard::Remove(TestBannerView* view) {
  std::erase(views_, view);
  Refresh();
}

void BannerBoard::Refresh() {
  const TestBannerView* shown = nullptr;
  // The last loaded view in registration order wins. A newer view that is still loading does not
  // displace an older loaded one.
  for (TestBannerView* v : views_)
    if (v->loaded()) shown = v;
  if (!shown) {
    if (strip_.open()) strip_.Close();
    shownUnit_.clear();
    BannerArea::Set(0);
    return;
  }
  // Skips the rebuild while the same unit stays on show; a different unit reopens the strip with
  // its own text.
  if (strip_.open() && shownUnit_ == shown->unit()) return;
  shownUnit_ = shown->unit();
  strip_.Open([unit = shownUnit_](GameObject& root) { BuildStrip(root, unit); },
              OverlaySlot::AfterSceneChange::Rebuild);
  BannerArea::Set(BannerArea::kStandardHeight);
}

TestBannerView::TestBannerView(std::shared_ptr<BannerBoard> board, std::string unit)
    : board_(std::move(board)), unit_(std::move(unit)) {
  board_->Add(this);
}

// The board holds plain pointers, so a view must leave before it dies. Its shared ownership of the
// board keeps this call valid.
TestBannerView::~TestBannerView() { board_->Remove(this); }

void TestBannerView::LoadAd(const AdRequest&) {
  if (unit_.empty()) {
    Log::Error("mobile ad network: a banner needs an ad unit");
    return;
  }
  load_.Begin(TestAdSettings::Read("MobileAds"));
}

}  // namespace hatchery::ads
