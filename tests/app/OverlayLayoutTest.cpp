// The platform's overlay layers are drawn and hit-tested above the whole scene, whenever they were made.
#include <gtest/gtest.h>

#include "app/Layout.h"
#include "app/PointerRouter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/OverlayLayer.h"
#include "support/EngineTest.h"

namespace hatchery::test {
namespace {

using OverlayLayoutTest = EngineTest;

// Makes a clickable object of 1080 x 1920, so the objects of a test cover one another and only the
// layout's order decides which gets a press. The button's listener keeps just the pointer, so the
// counter must outlive the clicks.
GameObject& Clickable(Scene& s, const std::string& name, int* clicks) {
  GameObject& o = s.CreateObject(name);
  o.transform.size = {1080, 1920};
  o.AddComponent<Image>();
  o.AddComponent<Button>().AddListener([clicks] { ++*clicks; });
  return o;
}

TEST_F(OverlayLayoutTest, OverlayRootsComeAfterTheSceneLowestOrderFirstAndTakeTheClicks) {
  int ad = 0, banner = 0, panel = 0;
  Scene& s = LoadScene("S", [](Scene&) {});
  // The three are made in the reverse of the order expected below, so an order by creation alone
  // cannot pass.
  Clickable(s, "Ad", &ad).AddComponent<OverlayLayer>().order = OverlayLayer::kAd;
  Clickable(s, "Banner", &banner).AddComponent<OverlayLayer>().order = OverlayLayer::kBanner;
  Clickable(s, "Panel", &panel);  // a scene panel made after both

  const auto items = app::BuildLayout(s);
  std::vector<std::string> order;
  for (const auto& item : items) order.push_back(item.object->name());
  EXPECT_EQ(order, (std::vector<std::string>{"Panel", "Banner", "Ad"}));

  app::PointerRouter router;
  // The router is given the address of the list, so the list is kept in a local that outlives both
  // calls.
  router.SetLayout(&items);
  router.Press(540, 960);
  router.Release(540, 960);
  EXPECT_EQ(ad, 1);
  // Neither counter can go below zero, so a sum of 0 means that neither was clicked.
  EXPECT_EQ(banner + panel, 0);
}

}  // namespace
}  // namespace hatchery::test
