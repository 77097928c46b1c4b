#pragma once
#include <SDL2/SDL.h>

#include <vector>

#include "app/Layout.h"
#include "app/Viewport.h"

namespace hatchery {
class InputField;
}

namespace hatchery::app {

class SpriteCatalogue;
class TextRenderer;

// Draws the laid-out objects in order: pictures and plain rectangles, bars, switches, text entries
// and labels.
class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, SpriteCatalogue& sprites, TextRenderer& text)
      : renderer_(renderer), sprites_(sprites), text_(text) {}
  void Draw(const std::vector<DrawItem>& items, const Viewport& vp, const InputField* focused, bool caretOn);

  // Every label of the last drawing with the smallest pixel size its words were drawn at.
  struct DrawnLabel {
    const GameObject* object;
    int pixels;
  };
  const std::vector<DrawnLabel>& labels() const { return labels_; }

 private:
  void Picture(const std::string& sprite, Color color, bool keepAspect, float fill, bool flip,
               const DrawItem& item, const Viewport& vp);
  void Glow(const DrawItem& item, const Viewport& vp);  // behind a picture of the "Effects" material
  void Fill(const Rect& r, Color c, const Viewport& vp);
  void Rounded(const Rect& r, Color c, const Viewport& vp, bool outline = false);

  SDL_Renderer* renderer_;
  SpriteCatalogue& sprites_;
  TextRenderer& text_;
  std::vector<DrawnLabel> labels_;
};

}  // namespace hatchery::app
