// A translucent fill blended from a texture of its colour stays within two levels of 255 of what the
// software renderer's own blends leave (its blended fill, and a box texture of that colour), on the
// window's pixel format: the renderer's blends round differently from one another by as much.
#include "app/ShadeFills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace hatchery::app {
namespace {

// A software renderer over a surface of the X window's format, painted with a gradient.
struct Canvas {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  Canvas() {
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x)
        Pixel(x, y) =
            (std::uint32_t(x * 255 / 300) << 16) | (std::uint32_t(y * 255 / 200) << 8) | ((x + y) & 0xFF);
  }
  ~Canvas() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::uint32_t& Pixel(int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            y * surface->pitch)[x];
  }
};

// The largest difference of one channel between two canvases.
int MostApart(Canvas& a, Canvas& b) {
  int most = 0;
  for (int y = 0; y < a.surface->h; ++y)
    for (int x = 0; x < a.surface->w; ++x)
      for (int shift : {0, 8, 16})
        most = std::max(
            most, std::abs(int((a.Pixel(x, y) >> shift) & 0xFF) - int((b.Pixel(x, y) >> shift) & 0xFF)));
  return most;
}

TEST(ShadeFillsTest, ATranslucentFillIsWithinTwoLevelsOfTheRenderersOwnBlends) {
  for (const SDL_Color colour : {SDL_Color{0, 0, 0, 170}, SDL_Color{28, 30, 52, 230},
                                 SDL_Color{255, 196, 40, 6}, SDL_Color{255, 255, 255, 128}}) {
    Canvas plain, boxed, shaded;
    const SDL_Rect area{20, 10, 250, 170};
    SDL_SetRenderDrawBlendMode(plain.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(plain.renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(plain.renderer, &area);
    ShadeFills shades(shaded.renderer);
    ASSERT_TRUE(shades.Fill(area, colour));
    SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(box, nullptr, SDL_MapRGBA(box->format, colour.r, colour.g, colour.b, colour.a));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(boxed.renderer, box);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(boxed.renderer, texture, nullptr, &area);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(box);
    EXPECT_LE(MostApart(plain, shaded), 2) << "alpha " << int(colour.a);
    EXPECT_LE(MostApart(boxed, shaded), 2) << "alpha " << int(colour.a);
    EXPECT_EQ(shaded.Pixel(5, 5), Canvas().Pixel(5, 5));  // outside the area
  }
}

}  // namespace
}  // namespace hatchery::app
