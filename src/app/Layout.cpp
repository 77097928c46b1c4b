/*
 * Flattens the scene's tree of objects into a list in drawing order, with positions in canvas
 * pixels. Visit() places one object, appends it and passes origin, clip and scroll state down to
 * its children in a Context. Parents precede their children, and overlay layers follow all other
 * roots. Scroll views are also updated on the way, so building a layout changes their state.
 */
#include "app/Layout.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/ui/ClickThrough.h"
#include "platform/ui/Image.h"
#include "platform/ui/OverlayLayer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/WorldSpace.h"

namespace hatchery::app {

Rect Rect::Intersect(const Rect& o) const {
  const float l = std::max(x, o.x), t = std::max(y, o.y);
  const float r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
  // Rectangles that do not meet give a width or height of 0, for which Contains() is false
  // everywhere.
  return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
}

// The orthographic size is half the visible height in world units: 1920 pixels and a size of 5
// give 960 / 5 = 192 pixels per unit.
float PixelsPerWorldUnit() { return (Screen::height / 2.0f) / Camera::orthographicSize; }

namespace {

struct Context {
  float originX = 0, originY = 0;  // UI: parent's top-left; world: parent's world position
  bool world = false;
  bool clickThrough = false;
  Rect clip;
  ScrollView* scroll = nullptr;
  float contentOriginY = 0;  // canvas y of the scroll content's top
};

// An object without a sprite renderer sorts as 0, level with sprites of that order.
int SortingOrder(const GameObject& o) {
  auto* r = o.GetComponent<SpriteRenderer>();
  return r ? r->sortingOrder : 0;
}

void Visit(GameObject& o, const Context& ctx, std::vector<DrawItem>& out);

void VisitChildren(GameObject& o, const Context& ctx, std::vector<DrawItem>& out) {
  const auto& kids = o.children();
  // Children already in order are visited directly, which spares the copy and sort. The sort is
  // stable, so siblings of equal order keep their place in both paths.
  bool sorted = true;
  for (std::size_t i = 1; i < kids.size() && sorted; ++i)
    sorted = SortingOrder(*kids[i - 1]) <= SortingOrder(*kids[i]);
  if (sorted) {
    for (auto& k : kids) Visit(*k, ctx, out);
    return;
  }
  std::vector<GameObject*> order;
  for (auto& k : kids) order.push_back(k.get());
  std::stable_sort(order.begin(), order.end(),
                   [](auto* a, auto* b) { return SortingOrder(*a) < SortingOrder(*b); });
  for (auto* k : order) Visit(*k, ctx, out);
}

void Visit(GameObject& o, const Context& ctx, std::vector<DrawItem>& out) {
  // Leaves out the whole subtree, so an active child of an inactive parent is not drawn either.
  if (!o.activeSelf()) return;
  const Transform& t = o.transform;
  DrawItem item;
  item.object = &o;
  // World space and click-through are inherited: one marked ancestor is enough.
  item.world = ctx.world || o.GetComponent<WorldSpace>() != nullptr;
  item.clickThrough = ctx.clickThrough || o.GetComponent<ClickThrough>() != nullptr;
  item.rotation = t.rotationZ;
  item.clip = ctx.clip;
  item.scroll = ctx.scroll;
  Context child = ctx;
  child.world = item.world;
  child.clickThrough = item.clickThrough;
  float baseX, baseY, w, h;
  if (item.world) {
    // As the game reads it: the sum of the local positions up the whole hierarchy, so world objects
    // sit under UI parents placed at the origin.
    const Vector3 world = o.WorldPosition();
    const float wx = world.x, wy = world.y;
    const float ppu = PixelsPerWorldUnit();
    w = t.size.x * ppu;
    h = t.size.y * ppu;
    // The position is the object's centre, and world y points up while canvas y points down. At
    // 192 pixels per unit on a 1080 wide canvas, an object 1 unit wide at x = 1 with the camera at
    // 0 starts at 540 + 192 - 96 = 636.
    baseX = Screen::width / 2.0f + (wx - Camera::position.x) * ppu - w / 2;
    baseY = Screen::height / 2.0f - (wy - Camera::position.y) * ppu - h / 2;
    child.originX = wx;
    child.originY = wy;
  } else {
    baseX = ctx.originX + t.localPosition.x;
    baseY = ctx.originY + t.localPosition.y;
    w = t.size.x;
    h = t.size.y;
    child.originX = baseX;
    child.originY = baseY;
  }
  // Scaling is about the centre: a width of 100 at scale 0.5 becomes 50, moved right by 25. A
  // negative scale still gives a positive size. Children start from the unscaled corner, so a
  // parent's scale does not reach them.
  const float sw = w * std::abs(t.localScale.x), sh = h * std::abs(t.localScale.y);
  item.rect = {baseX + (w - sw) / 2, baseY + (h - sh) / 2, sw, sh};
  item.contentTop = baseY - ctx.contentOriginY;
  // Appended before the children, so they are drawn over it. It keeps the clip of its parent, even
  // if it is a scroll view itself.
  out.push_back(item);

  if (auto* sv = o.GetComponent<ScrollView>()) {
    // The content ends at the lowest edge of the active direct children; deeper objects and scale
    // do not count.
    float bottom = 0;
    for (auto& k : o.children())
      if (k->activeSelf()) bottom = std::max(bottom, k->transform.localPosition.y + k->transform.size.y);
    sv->contentHeight = bottom;
    // Clamped on each layout, so content that became shorter cannot leave the view scrolled past
    // its end.
    sv->scrollY = std::clamp(sv->scrollY, 0.0f, sv->MaxScroll());
    child.clip = ctx.clip.Intersect({baseX, baseY, w, h});
    // For a view at y = 300 scrolled by 120, the content starts at 180. A child at local y = 150
    // is drawn at 330, and its contentTop is 330 - 180 = 150 whatever the scroll position.
    child.originY = baseY - sv->scrollY;
    child.scroll = sv;
    child.contentOriginY = child.originY;
  }
  VisitChildren(o, child, out);
}

}  // namespace

std::vector<DrawItem> BuildLayout(const Scene& scene) {
  std::vector<DrawItem> out;
  out.reserve(1024);
  Context root;
  root.clip = {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  // The platform's overlay layers (test ads, banner, payment) come last, so they cover the scene.
  std::vector<std::pair<int, GameObject*>> overlays;
  // Only roots are checked for an overlay layer; one deeper in the tree is drawn in its normal
  // place.
  for (auto& o : scene.roots()) {
    if (auto* layer = o->GetComponent<OverlayLayer>())
      overlays.emplace_back(layer->order, o.get());
    else
      Visit(*o, root, out);
  }
  // Higher orders end up on top, and layers of equal order keep the order of the roots.
  std::stable_sort(overlays.begin(), overlays.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [order, o] : overlays) Visit(*o, root, out);
  return out;
}

}  // namespace hatchery::app
