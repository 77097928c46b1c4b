#pragma once
#include <SDL2/SDL.h>

#include <vector>

namespace hatchery::app {

// Translucent rectangles (the shades behind panels, tinted strips) drawn as a blit of an opaque texture
// of their colour with the fill's alpha, which the software renderer blends on its fast path; a blended
// fill of a large rectangle goes pixel by pixel. A few colours are kept, each as large as the largest
// rectangle drawn in it.
class ShadeFills {
 public:
  explicit ShadeFills(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ShadeFills();
  ShadeFills(const ShadeFills&) = delete;
  ShadeFills& operator=(const ShadeFills&) = delete;

  // Whether a fill of this size is worth a texture: below it the renderer's own fill is as quick.
  static bool Worth(const SDL_Rect& px) { return px.w * px.h >= kMinPixels; }
  // Blends `px` with the colour at its alpha; false when no texture could be made.
  bool Fill(const SDL_Rect& px, SDL_Color colour);

 private:
  static constexpr int kMinPixels = 64 * 64;
  static constexpr std::size_t kColours = 8;
  struct Shade {
    Uint32 rgb = 0;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  Shade* Find(Uint32 rgb, int w, int h);

  SDL_Renderer* renderer_;
  std::vector<Shade> shades_;  // the most recently used first
};

}  // namespace hatchery::app
