// The desktop program: opens the window and runs the game in real time.
#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/App.h"
#include "app/Options.h"
#include "app/ScriptDriver.h"
#include "app/SpriteCatalogue.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/system/Configuration.h"
#include "platform/web/Session.h"

using namespace hatchery;

namespace {

// A settings file that was given or found but cannot be used stops the program with one message:
// going on with the defaults would quietly talk to other addresses than the player chose.
bool Configure(const app::Options& o) {
  // Settings are applied in layers: first the file, then --services-url on top of what it set.
  std::error_code ec;
  // A path given with --config must exist, while a missing default file is left for Load to judge.
  // With the error_code form a path that cannot be examined counts as missing instead of throwing.
  if (!o.configFile.empty() && !std::filesystem::exists(o.configFile, ec)) {
    std::fprintf(stderr, "hatchery: the settings file %s given with --config does not exist\n",
                 o.configFile.c_str());
    return false;
  }
  const std::filesystem::path file =
      o.configFile.empty() ? Configuration::DefaultFile() : std::filesystem::path(o.configFile);
  std::string problem;
  if (!Configuration::Load(file, &problem)) {
    std::fprintf(
        stderr, "hatchery: cannot use the settings file %s: %s. Mend it, or remove it to use the defaults.\n",
        file.c_str(), problem.c_str());
    return false;
  }
  if (!o.servicesUrl.empty()) {
    std::string base = o.servicesUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    Configuration::UseLocalServices(base);
  }
  return true;
}

double ElapsedSeconds(Uint64 ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

// Exit status 2 means bad options, settings, scene or script file, all found before a window
// opens; 1 means the window, a screenshot or the script run failed.
int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "hatchery: %s\n%s", e.what(), app::UsageText().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", app::UsageText().c_str());
    return 0;
  }
  if (!Configure(options)) return 2;
  if (!SceneRegistry::Find(options.scene)) {
    std::fprintf(stderr, "hatchery: no scene named %s\n", options.scene.c_str());
    return 2;
  }
  app::ScriptDriver script;
  const bool scripted = !options.scriptFile.empty();
  if (scripted && !script.Load(options.scriptFile)) {
    std::fprintf(stderr, "hatchery: cannot read the script %s\n", options.scriptFile.c_str());
    return 2;
  }

  Session::Instance()->Start();  // every database request carries a session, anonymous at first

  app::App window;
  const std::filesystem::path assets = options.assets.empty()
                                           ? app::SpriteCatalogue::FindAssets("/proc/self/exe")
                                           : std::filesystem::path(options.assets);
  if (!window.Open(options.windowW, options.windowH, assets)) return 1;

  Engine::Get().LoadSceneNow(options.scene);
  window.Relayout();

  // Taken after the scene is loaded, so the loading time does not count in the first frame's dt.
  Uint64 last = SDL_GetPerformanceCounter();
  bool shotTaken = false;
  int status = 0;
  for (;;) {
    if (!window.PollEvents()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>(ElapsedSeconds(now - last));
    last = now;
    window.Frame(dt);  // the engine clamps a long frame
    const float gameTime = Time::time();
    if (scripted && !script.Step(window, gameTime)) break;
    // The first frame at or past the wanted game time is saved. shotTaken keeps it to one attempt,
    // since a scripted run goes on afterwards.
    if (!options.screenshotFile.empty() && !shotTaken && gameTime >= options.screenshotAfter) {
      shotTaken = true;
      if (!window.SaveScreenshot(options.screenshotFile)) status = 1;
      if (!scripted) break;
    }
    window.Present();
    const int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
    const double spent = ElapsedSeconds(SDL_GetPerformanceCounter() - now);
    // At 60 frames a second the budget is 16.67 ms; if 5 ms are spent, 11.67 ms remain and
    // SDL_Delay gets 11, because the cast drops the fraction. A late frame does not wait.
    const double wait = 1.0 / fps - spent;
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  // Closing the window before the script has finished also counts as a failed run.
  if (scripted && (script.failed() || !script.finished())) status = 1;
  // The window is a local of main, so it still exists while the engine is reset.
  Engine::Get().Reset();
  return status;
}
