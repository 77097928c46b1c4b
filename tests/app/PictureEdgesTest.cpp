// Generated pictures of shapes as the sprite catalogue hands them to the window, at the size they are
// shown at on a 1080 x 1920 window. A shape drawn at that size has a smooth outline: how much of each
// row (or column) it covers changes smoothly from row to row. A shape drawn smaller and scaled up has
// stair steps: its outline only moves every second row, so the coverage bends sharply there.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/FontSet.h"
#include "app/SpriteCatalogue.h"

namespace hatchery::app {
namespace {

class PictureEdgesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }

  // The picture at w x h as the catalogue makes it, as its alpha per pixel from 0 to 1.
  static std::vector<float> Alpha(const std::string& name, int w, int h) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    std::vector<float> alpha;
    {
      FontSet fonts;
      SpriteCatalogue sprites(renderer, fonts, {});
      SDL_Texture* t = sprites.Get(name, w, h);
      EXPECT_NE(t, nullptr) << name;
      if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, t, nullptr, nullptr);
        SDL_RenderFlush(renderer);
      }
      for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target->pixels) + y * target->pitch);
        for (int x = 0; x < w; ++x) alpha.push_back((row[x] >> 24) / 255.0f);
      }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return alpha;
  }
};

// The sharpest bend of a coverage profile over two rows, in pixels: small for a smooth outline.
float Bend(const std::vector<float>& profile) {
  float worst = 0;
  for (std::size_t i = 2; i + 2 < profile.size(); ++i)
    worst = std::max(worst, std::fabs(profile[i + 2] - 2 * profile[i] + profile[i - 2]));
  return worst;
}

TEST_F(PictureEdgesTest, ShapesAreDrawnSmoothAtTheSizeTheyAreShown) {
  struct Outline {
    const char* name;
    int w, h;
    bool byRow;      // the profile sums rows (else columns) ...
    float from, to;  // ... over this part of the picture, away from tips and pictures placed on it
    float full;      // the shape's own alpha
  };
  const Outline outlines[] = {
      {"Unknow", 240, 240, true, 0.2f, 0.8f, 90 / 255.0f},  // an empty slot's ring in the pets grid
      {"WorldFront0", 1080, 1110, false, 0.2f, 0.8f, 1},    // the hills of the world
  };
  for (const Outline& o : outlines) {
    const std::vector<float> alpha = Alpha(o.name, o.w, o.h);
    const int along = o.byRow ? o.h : o.w, across = o.byRow ? o.w : o.h;
    std::vector<float> profile;
    for (int i = static_cast<int>(along * o.from); i < static_cast<int>(along * o.to); ++i) {
      float sum = 0;
      for (int j = 0; j < across; ++j) sum += o.byRow ? alpha[i * o.w + j] : alpha[j * o.w + i];
      profile.push_back(sum / o.full);
    }
    EXPECT_LT(Bend(profile), 1.0f) << o.name << " at " << o.w << "x" << o.h << " has stair steps";
  }
}

}  // namespace
}  // namespace hatchery::app
