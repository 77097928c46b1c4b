#pragma once
#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Layout.h"
#include "app/PointerRouter.h"
#include "app/Viewport.h"

namespace hatchery::app {

class FontSet;
class SpriteCatalogue;
class TextRenderer;
class SceneDrawer;

// The desktop program around the engine: the window, events to engine input and controls, a frame
// of the engine followed by drawing the active scene.
class App {
 public:
  App();
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Opens the window (0 x 0: a size that suits the display); false, with a message on stderr that
  // says what to do, when it cannot.
  bool Open(int windowW, int windowH, const std::filesystem::path& assets);
  // Handles every pending event; false once the window was closed.
  bool PollEvents();
  // One engine frame of dt seconds, then the scene is laid out and drawn (not yet shown).
  void Frame(float dt);
  // Lays out and draws the scene as it stands.
  void Render();
  void Present();
  bool SaveScreenshot(const std::string& file);
  // Asks for another window size, as a player dragging the window's edge does; the window keeps to
  // its minimum size.
  void Resize(int w, int h);

  // Pointer actions in canvas pixels, as the mouse or a test script makes them.
  void PointerDown(float x, float y);
  void PointerUp(float x, float y);
  void PointerMove(float x, float y);

  const std::vector<DrawItem>& layout() const { return layout_; }
  void Relayout();
  PointerRouter& router() { return router_; }
  SpriteCatalogue& sprites() { return *sprites_; }
  SDL_Renderer* renderer() const { return renderer_; }
  const Viewport& viewport() const { return viewport_; }
  const SceneDrawer& drawer() const;

 private:
  void HandleKey(const SDL_KeyboardEvent& key);
  void Draw();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<SpriteCatalogue> sprites_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SceneDrawer> drawer_;
  Viewport viewport_;
  PointerRouter router_;
  std::vector<DrawItem> layout_;
  const void* sceneSeen_ = nullptr;
  bool mouseDown_ = false;
  float lastX_ = 0, lastY_ = 0;
  int vsync_ = -1;
};

}  // namespace hatchery::app
