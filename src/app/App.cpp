/*
 * Runs the game in an SDL window: SDL events become engine input and router actions, and the
 * active scene becomes a picture. Open() has to succeed before anything is drawn, because it
 * creates the renderer and the drawing objects. Frame() steps the engine, rebuilds layout_ and
 * draws it, but leaves showing the result to Present(). The router is given the same layout_ that
 * is drawn, so pointer actions refer to the latest layout.
 */
#include "app/App.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>

#include "app/Desktop.h"
#include "app/FontSet.h"
#include "app/SceneDrawer.h"
#include "app/SpriteCatalogue.h"
#include "app/TextRenderer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/InputField.h"

namespace hatchery::app {

namespace {
// Returns false so that Open() can report the reason and give up in one statement.
bool NoWindow(const std::string& why) {
  std::fprintf(stderr, "hatchery: %s.\n%s\n", why.c_str(), desktop::kAdvice);
  return false;
}
}  // namespace

// Defined here, where the classes held by the unique_ptr members are complete; the header only
// declares them.
App::App() = default;

// Users go before what they use: the drawer refers to the text renderer and sprites, and those two
// refer to the fonts and the renderer. The fonts must also be closed before TTF_Quit(). This also
// cleans up after an Open() that failed halfway, hence the null checks.
App::~App() {
  drawer_.reset();
  text_.reset();
  sprites_.reset();
  fonts_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

// Each failure returns at once and leaves what was already created to the destructor.
bool App::Open(int windowW, int windowH, const std::filesystem::path& assets) {
  // Touches arrive as mouse events too, so PollEvents() needs no touch cases.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // A phone's back key comes as a key press, so it closes panels instead of leaving the game.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // The software renderer shows its picture through the window surface, without a GL upload.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (const std::string missing = desktop::MissingDisplay(); !missing.empty()) return NoWindow(missing);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return NoWindow(std::string("cannot start the video system (") + SDL_GetError() + ")");
  // This can only be asked after SDL_Init(), which picks the video driver.
  if (desktop::FellBackOffScreen()) return NoWindow("no display answers at DISPLAY or WAYLAND_DISPLAY");
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "hatchery: cannot start the font system: %s\n", TTF_GetError());
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  // One size that is zero or negative replaces both, so the default aspect is kept.
  if (windowW <= 0 || windowH <= 0) {
    const SDL_Point size = desktop::DefaultWindowSize();
    windowW = size.x;
    windowH = size.y;
  }
  window_ = SDL_CreateWindow("Hatchery", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return NoWindow(std::string("cannot open a window (") + SDL_GetError() + ")");
  SDL_SetWindowMinimumSize(window_, desktop::kMinimumWindow.x, desktop::kMinimumWindow.y);
  // Any driver SDL offers is tried first; software drawing is the fallback when none can be
  // created.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::fprintf(stderr, "hatchery: cannot draw in the window: %s\n", SDL_GetError());
    return false;
  }
  fonts_ = std::make_unique<FontSet>();
  if (!fonts_->ok()) {
    std::fprintf(stderr, "hatchery: the DejaVu Sans font is missing (Debian package fonts-dejavu-core)\n");
    return false;
  }
  sprites_ = std::make_unique<SpriteCatalogue>(renderer_, *fonts_, assets);
  text_ = std::make_unique<TextRenderer>(renderer_, *fonts_, *sprites_);
  drawer_ = std::make_unique<SceneDrawer>(renderer_, *sprites_, *text_);
  // The viewport is fitted to the renderer's pixels, which on a high DPI display outnumber the
  // window's points.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  viewport_.Fit(w, h);
  return true;
}

// The engine input is set before the router acts, so code run by the press already reads the new
// position and button state. PointerUp() keeps the same order.
void App::PointerDown(float x, float y) {
  Input::SetMousePosition({x, y});
  Input::SetMouseButton(0, true);
  router_.Press(x, y);
}

void App::PointerUp(float x, float y) {
  Input::SetMousePosition({x, y});
  Input::SetMouseButton(0, false);
  router_.Release(x, y);
}

// The motion is the difference from the last move, so it must be computed before lastX_ and lastY_
// are overwritten. Going from (100, 200) to (110, 190) reports (10, 10): right and up.
void App::PointerMove(float x, float y) {
  Input::AddPointerMotion(x - lastX_, lastY_ - y);  // the vertical axis points up, as in the world
  Input::SetMousePosition({x, y});
  lastX_ = x;
  lastY_ = y;
  router_.Move(x, y);
}

// Handles only editing and control keys; typed characters come separately as SDL_TEXTINPUT. Escape
// and the back key leave a focused field and are passed to the engine as well.
void App::HandleKey(const SDL_KeyboardEvent& key) {
  InputField* field = router_.focused();
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      if (field) router_.Unfocus();
      Input::PressBackKey();
      break;
    case SDLK_BACKSPACE:
      if (field) field->Backspace();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_TAB:
      if (field) router_.Unfocus();
      break;
    default:
      break;
  }
}

bool App::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // Events still queued behind the quit are left unhandled.
        return false;
      case SDL_WINDOWEVENT:
        // SDL sends this for sizes set by the program as well as by the user, so a Resize() call
        // also reaches the viewport here.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          int w = 0, h = 0;
          SDL_GetRendererOutputSize(renderer_, &w, &h);
          viewport_.Fit(w, h);
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::inFront = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::inFront = false;
        break;
      case SDL_MOUSEMOTION: {
        // Mouse coordinates are in window points; the renderer may have more pixels (high DPI).
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        // With a window 540 points wide and 1080 pixels of output, k is 2: an event at x = 100 is
        // pixel 200 before it is turned into canvas coordinates. The same factor serves both axes.
        const float k = static_cast<float>(viewport_.windowW) / ww;
        PointerMove(viewport_.CanvasX(e.motion.x * k), viewport_.CanvasY(e.motion.y * k));
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.button != SDL_BUTTON_LEFT) break;
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        const float k = static_cast<float>(viewport_.windowW) / ww;
        const float x = viewport_.CanvasX(e.button.x * k), y = viewport_.CanvasY(e.button.y * k);
        if (e.type == SDL_MOUSEBUTTONDOWN)
          PointerDown(x, y);
        else
          PointerUp(x, y);
        break;
      }
      case SDL_MOUSEWHEEL:
        // The wheel acts where the pointer last moved, in canvas pixels.
        router_.Wheel(lastX_, lastY_, e.wheel.preciseY);
        break;
      case SDL_KEYDOWN:
        HandleKey(e.key);
        break;
      case SDL_TEXTINPUT:
        if (InputField* field = router_.focused()) field->Type(e.text.text);
        break;
      default:
        break;
    }
  }
  return true;
}

void App::Relayout() {
  Scene* scene = Engine::Get().activeScene();
  // On a change of scene the router is told to forget the old one before it gets the new layout.
  if (scene != sceneSeen_) {
    router_.ForgetScene();
    sceneSeen_ = scene;
  }
  layout_ = scene ? BuildLayout(*scene) : std::vector<DrawItem>{};
  // The router gets the address of the member, which stays the same while its contents are
  // replaced on each call.
  router_.SetLayout(&layout_);
  // An inactive object is not in the layout, so a field that was hidden while focused is found
  // here and the router is reset.
  if (InputField* f = router_.focused()) {
    bool shown = false;
    for (const DrawItem& item : layout_) shown = shown || item.object == &f->gameObject();
    if (!shown) router_.ForgetScene();
  }
}

void App::Frame(float dt) {
  // vsync_ starts at -1, so a count of 0 or more is applied on the first frame and afterwards only
  // when it changes.
  if (Application::vSyncCount != vsync_) {
    vsync_ = Application::vSyncCount;
    SDL_RenderSetVSync(renderer_, vsync_ > 0 ? 1 : 0);
  }
  Engine::Get().Frame(dt);
  Render();
}

void App::Render() {
  // This comes first because it may take the focus away, and the text input state below follows
  // the focus.
  Relayout();
  if (router_.focused()) {
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  } else if (SDL_IsTextInputActive()) {
    SDL_StopTextInput();
  }
  Draw();
}

void App::Draw() {
  SDL_SetRenderDrawColor(renderer_, 18, 18, 28, 255);
  SDL_RenderClear(renderer_);
  // The caret blinks once a second: shown for ticks 0 to 499, hidden for 500 to 999, shown again
  // from 1000.
  const bool caret = (SDL_GetTicks() / 500) % 2 == 0;
  drawer_->Draw(layout_, viewport_, router_.focused(), caret);
  sprites_->EndFrame();
  text_->EndFrame();
}

// The viewport is not touched here; it follows when PollEvents() handles the size event.
void App::Resize(int w, int h) { SDL_SetWindowSize(window_, w, h); }

const SceneDrawer& App::drawer() const { return *drawer_; }

void App::Present() { SDL_RenderPresent(renderer_); }

// Reads the picture just drawn, so call it after Frame() or Render() and before Present(): SDL
// does not keep the back buffer's contents once it is presented.
bool App::SaveScreenshot(const std::string& file) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (ok) {
    // Opaque, whatever the window's alpha channel holds.
    SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    for (int y = 0; y < h; ++y) {
      // Rows are stepped by the pitch in bytes, since a row may be padded beyond its w pixels.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
      // Alpha is the top byte of ARGB8888, so 0x0012121C becomes 0xFF12121C.
      for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
    ok = IMG_SavePNG(shot, file.c_str()) == 0;
  }
  SDL_FreeSurface(shot);
  if (!ok)
    std::fprintf(stderr, "hatchery: cannot save the screenshot %s: %s\n", file.c_str(), SDL_GetError());
  return ok;
}

}  // namespace hatchery::app
