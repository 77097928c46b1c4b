/*
 * Turns the command-line arguments into an Options value, or throws std::invalid_argument with a
 * message that main prints above the usage text. ParseOptions walks the arguments once and hands
 * sizes and seconds to strict helpers, which refuse text left over after a number. Whether files
 * and scenes exist is not checked here.
 */
#include "app/Options.h"

#include <charconv>
#include <stdexcept>

#include "app/Desktop.h"

namespace hatchery::app {

// The defaults in this text are written by hand, so a change to screenshotAfter or scene in
// Options has to be repeated here.
std::string UsageText() {
  return "Usage: hatchery [options]\n"
         "  --services-url URL          base address of the local services (e.g. http://127.0.0.1:8765)\n"
         "  --config FILE               settings file (default: settings.json in the config folder)\n"
         "  --screenshot FILE           save the window as a PNG and quit ...\n"
         "  --after SECONDS             ... this many seconds after start (default 3)\n"
         "  --script FILE               run a test script (click NAME, wait S, screenshot FILE, quit, ...)\n"
         "  --window WxH                window size in pixels (default 540x960, larger on a large screen;\n"
         "                              at least 405x720)\n"
         "  --assets FOLDER             picture files (default: the assets folder next to the program)\n"
         "  --scene NAME                the scene to open (default LoginScene)\n"
         "  --help                      show this text\n";
}

bool ParseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  int a = 0, b = 0;
  const auto r1 = std::from_chars(text.data(), text.data() + x, a);
  const auto r2 = std::from_chars(text.data() + x + 1, text.data() + text.size(), b);
  // Each number must fill its whole side of the first x: "540x960x2" fails because the second
  // number stops at the next x, and "x960" because the first is empty. Numbers too large for int
  // fail through ec. w and h are written only on success.
  if (r1.ec != std::errc() || r2.ec != std::errc() || r1.ptr != text.data() + x ||
      r2.ptr != text.data() + text.size() || a <= 0 || b <= 0)
    return false;
  w = a;
  h = b;
  return true;
}

namespace {
float Number(const std::string& option, const std::string& text) {
  float v = 0;
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The end test refuses a unit after the number, so "1.5" passes and "3s" does not.
  if (ec != std::errc() || p != text.data() + text.size() || v < 0)
    throw std::invalid_argument(option + " needs a number of seconds");
  return v;
}
void WindowSize(const std::string& text, int& w, int& h) {
  const SDL_Point least = desktop::kMinimumWindow;
  const std::string range = std::to_string(least.x) + "x" + std::to_string(least.y) + " and 8192x8192";
  if (!ParseSize(text, w, h)) throw std::invalid_argument("--window needs WxH, e.g. 540x960");
  // Both limits are inclusive. w and h are already set when this throws, but the exception also
  // drops the Options being filled.
  if (w < least.x || h < least.y || w > 8192 || h > 8192)
    throw std::invalid_argument("--window needs WxH between " + range);
}
}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    // Help is handled above because it alone takes no value. A last argument that gets here is
    // unknown or lacks its value, and the message covers both.
    if (i + 1 >= args.size()) throw std::invalid_argument("unknown option or missing value: " + a);
    const std::string& v = args[++i];
    if (a == "--services-url")
      o.servicesUrl = v;
    else if (a == "--config")
      o.configFile = v;
    else if (a == "--screenshot")
      o.screenshotFile = v;
    else if (a == "--after")
      o.screenshotAfter = Number(a, v);
    else if (a == "--script")
      o.scriptFile = v;
    else if (a == "--window")
      WindowSize(v, o.windowW, o.windowH);
    else if (a == "--assets")
      o.assets = v;
    else if (a == "--scene")
      o.scene = v;
    else
      throw std::invalid_argument("unknown option: " + a);
  }
  return o;
}

}  // namespace hatchery::app
