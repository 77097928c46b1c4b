#pragma once
#include <SDL2/SDL.h>

#include <cstddef>
#include <vector>

namespace hatchery::app {

// The opaque areas of a frame's large boxes, each with its place in the drawing order, so that what an
// earlier item would draw under a later opaque box is left out: the box covers those pixels anyway.
class Occluders {
 public:
  void Clear() { areas_.clear(); }
  // An area (window pixels) that the item at `index` paints fully opaque; small ones are not kept.
  void Add(std::size_t index, const SDL_Rect& area);
  // Of the opaque areas drawn after `index`, the one that covers most of `px`; empty when none.
  SDL_Rect CoverAfter(std::size_t index, const SDL_Rect& px) const;
  // The parts of `px` outside `cut`, at most four, into `out`; returns how many.
  static int Outside(const SDL_Rect& px, const SDL_Rect& cut, SDL_Rect out[4]);

 private:
  static constexpr int kMinPixels = 160 * 160;
  struct Area {
    std::size_t index;
    SDL_Rect rect;
  };
  std::vector<Area> areas_;
};

}  // namespace hatchery::app
