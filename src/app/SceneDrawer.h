#pragma once
#include <SDL2/SDL.h>

#include <unordered_set>
#include <vector>

#include "app/Layout.h"
#include "app/Viewport.h"

namespace hatchery {
class Image;
class InputField;
}  // namespace hatchery

namespace hatchery::app {

class SpriteCatalogue;
class TextRenderer;

// Draws the laid-out objects in order: pictures and plain rectangles (the picture "Rectangle"), bars,
// switches, text entries and labels. An image without a picture draws nothing.
class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, SpriteCatalogue& sprites, TextRenderer& text)
      : renderer_(renderer), sprites_(sprites), text_(text) {}
  void Draw(const std::vector<DrawItem>& items, const Viewport& vp, const InputField* focused, bool caretOn);

  // Every label of the last drawing with the smallest pixel size its words were drawn at and what its
  // words cover in the window.
  struct DrawnLabel {
    const GameObject* object;
    int pixels;
    SDL_FRect ink;
  };
  const std::vector<DrawnLabel>& labels() const { return labels_; }
  // Whether the object put anything on the window in the last drawing.
  bool Drew(const GameObject* object) const { return drawn_.contains(object); }

 private:
  // Each returns whether it drew anything.
  bool Picture(const std::string& sprite, Color color, bool keepAspect, float fill, bool flip,
               const DrawItem& item, const Viewport& vp);
  bool Fill(const Rect& r, Color c, const Viewport& vp);
  bool Rounded(const Rect& r, Color c, const Viewport& vp, bool outline = false);
  SDL_Texture* RoundedTexture(const Rect& r, const SDL_Rect& px, Color c, const Viewport& vp, bool outline);
  bool DrawImage(const Image& img, const DrawItem& item, const Viewport& vp);
  bool Glow(const DrawItem& item, const Viewport& vp);  // behind a picture of the "Effects" material

  SDL_Renderer* renderer_;
  SpriteCatalogue& sprites_;
  TextRenderer& text_;
  std::vector<DrawnLabel> labels_;
  std::unordered_set<const GameObject*> drawn_;
};

}  // namespace hatchery::app
