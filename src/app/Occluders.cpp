/*
 * Collects large opaque rectangles by drawing index, finds the one that hides most of an earlier
 * item, and cuts that item into the strips left showing.
 */
#include "app/Occluders.h"

namespace hatchery::app {

void Occluders::Add(std::size_t index, const SDL_Rect& area) {
  if (area.w > 0 && area.h > 0 && area.w * area.h >= kMinPixels) areas_.push_back({index, area});
}

SDL_Rect Occluders::CoverAfter(std::size_t index, const SDL_Rect& px) const {
  SDL_Rect best{0, 0, 0, 0};
  int bestArea = 0;
  for (const Area& a : areas_) {
    SDL_Rect common;
    // An area hides only items with a smaller index, so never its own item.
    if (a.index <= index || !SDL_IntersectRect(&a.rect, &px, &common)) continue;
    if (common.w * common.h > bestArea) {
      bestArea = common.w * common.h;
      best = a.rect;
    }
  }
  return best;
}

int Occluders::Outside(const SDL_Rect& px, const SDL_Rect& cut, SDL_Rect out[4]) {
  SDL_Rect c;
  if (cut.w <= 0 || cut.h <= 0 || !SDL_IntersectRect(&px, &cut, &c)) {
    out[0] = px;
    return 1;
  }
  int n = 0;
  const auto keep = [&](int x, int y, int w, int h) {
    if (w > 0 && h > 0) out[n++] = {x, y, w, h};
  };
  // For px 100x100 at 0,0 and c 40x50 at 20,30 the strips are 100x30, 100x20, 20x50 and 40x50.
  keep(px.x, px.y, px.w, c.y - px.y);                      // above
  keep(px.x, c.y + c.h, px.w, px.y + px.h - (c.y + c.h));  // below
  keep(px.x, c.y, c.x - px.x, c.h);                        // left
  keep(c.x + c.w, c.y, px.x + px.w - (c.x + c.w), c.h);    // right
  return n;
}

}  // namespace hatchery::app
