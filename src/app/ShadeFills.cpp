/*
 * Keeps a short list of single-colour textures and draws translucent fills by copying from them.
 * Fill packs the colour without its alpha, asks Find for a texture at least as large as the
 * rectangle, then sets the alpha on it just before the copy.
 */
#include "app/ShadeFills.h"

#include <algorithm>

namespace hatchery::app {

ShadeFills::~ShadeFills() {
  for (Shade& s : shades_) SDL_DestroyTexture(s.texture);
}

ShadeFills::Shade* ShadeFills::Find(Uint32 rgb, int w, int h) {
  auto it = std::find_if(shades_.begin(), shades_.end(), [rgb](const Shade& s) { return s.rgb == rgb; });
  if (it != shades_.end() && (it->w < w || it->h < h)) {
    // Growing takes the larger of each side, so an 800x100 shade asked for 300x400 becomes 800x400
    // and serves both shapes.
    w = std::max(w, it->w);
    h = std::max(h, it->h);
    SDL_DestroyTexture(it->texture);
    shades_.erase(it);
    it = shades_.end();
  }
  if (it == shades_.end()) {
    if (shades_.size() >= kColours) {
      SDL_DestroyTexture(shades_.back().texture);
      shades_.pop_back();
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    const std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h, rgb);
    SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    shades_.insert(shades_.begin(), Shade{rgb, t, w, h});
    return &shades_.front();
  }
  // Moves the hit to the front and keeps the order of the others, so the back stays the one to
  // evict.
  std::rotate(shades_.begin(), it, it + 1);
  return &shades_.front();
}

bool ShadeFills::Fill(const SDL_Rect& px, SDL_Color colour) {
  const Uint32 rgb = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
  Shade* shade = Find(rgb, px.w, px.h);
  if (!shade) return false;
  SDL_SetTextureAlphaMod(shade->texture, colour.a);
  const SDL_Rect src{0, 0, px.w, px.h};
  return SDL_RenderCopy(renderer_, shade->texture, &src, &px) == 0;
}

}  // namespace hatchery::app
