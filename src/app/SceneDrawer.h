#pragma once
#include <SDL2/SDL.h>

#include <unordered_set>
#include <vector>

#include "app/Layout.h"
#include "app/Occluders.h"
#include "app/ShadeFills.h"
#include "app/SpriteCatalogue.h"
#include "app/Viewport.h"

namespace hatchery {
class Image;
class InputField;
}  // namespace hatchery

namespace hatchery::app {

class TextRenderer;

// Draws the laid-out objects in order: pictures and plain rectangles (the picture "Rectangle"), bars,
// switches, text entries and labels. An image without a picture draws nothing.
class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, SpriteCatalogue& sprites, TextRenderer& text)
      : renderer_(renderer), sprites_(sprites), text_(text), shades_(renderer) {}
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
  SDL_Texture* RoundedTexture(const Rect& r, const SDL_Rect& px, Color c, const Viewport& vp, bool outline,
                              SpriteCatalogue::OpaqueRows* opaque = nullptr);
  // Each draws only `part` of a picture or box placed at `px`.
  void CopyRounded(SDL_Texture* t, const SpriteCatalogue::OpaqueRows& opaque, const SDL_Rect& px, Color c,
                   const SDL_Rect& part);
  void CopyPart(SDL_Texture* t, const SDL_Rect& px, const SDL_Rect& part);
  void FillPart(const SDL_Rect& px, Color c);
  void FindOccluders(const std::vector<DrawItem>& items, const Viewport& vp);
  bool DrawImage(const Image& img, const DrawItem& item, const Viewport& vp);
  bool Glow(const DrawItem& item, const Viewport& vp);  // behind a picture of the "Effects" material

  SDL_Renderer* renderer_;
  SpriteCatalogue& sprites_;
  TextRenderer& text_;
  ShadeFills shades_;
  Occluders occluders_;
  SDL_Rect cut_{};  // what a later opaque box covers of the item being drawn: left out
  std::vector<DrawnLabel> labels_;
  std::unordered_set<const GameObject*> drawn_;
};

}  // namespace hatchery::app
