/*
 * Runs a script against the live program, a few lines per frame. Load keeps the command lines, and
 * Step feeds them to Run until the script waits, quits or does something whose effect needs a new
 * frame. Checks read the active scene, the renderer's size or the drawer's record of its last
 * drawing. Report prints each result and remembers a failure, and the script goes on after one.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "app/Options.h"
#include "app/SceneDrawer.h"
#include "platform/ads/TestAdScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/system/Configuration.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace hatchery::app {
namespace {

// Missing and inactive objects both give null, so expect-hidden also passes for a name the scene
// does not have.
GameObject* FindShown(const std::string& name) {
  Scene* scene = Engine::Get().activeScene();
  GameObject* o = scene ? scene->Find(name) : nullptr;
  return o && o->activeInHierarchy() ? o : nullptr;
}

std::string SpriteOf(const GameObject& o) {
  if (auto* img = o.GetComponent<Image>()) return img->sprite.name;
  if (auto* sr = o.GetComponent<SpriteRenderer>()) return sr->sprite.name;
  return "";
}

// Only the first space splits, so the last argument may hold more of them: "Field hello world"
// gives "Field" and "hello world". A name followed by another argument therefore cannot contain a
// space.
std::pair<std::string, std::string> SplitFirst(const std::string& s) {
  const auto sp = s.find(' ');
  if (sp == std::string::npos) return {s, ""};
  return {s.substr(0, sp), s.substr(sp + 1)};
}

// Takes the first label of that name from the last drawing, which may be older than the scene's
// present state.
const SceneDrawer::DrawnLabel* DrawnLabelOf(const App& app, const std::string& name) {
  for (const SceneDrawer::DrawnLabel& label : app.drawer().labels())
    if (label.object->name() == name) return &label;
  return nullptr;
}

}  // namespace

// Lines are trimmed at both ends, which also removes the carriage return of Windows line endings;
// a typed text therefore cannot end in a space.
bool ScriptDriver::Load(const std::string& file) {
  std::ifstream in(file);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    const auto start = line.find_first_not_of(' ');
    if (start == std::string::npos || line[start] == '#') continue;
    lines_.push_back(line.substr(start));
  }
  return true;
}

// failed_ is never cleared, so one failure marks the whole run. The flush sends each result out at
// once, so it is not lost in a buffer if the program stops abruptly.
void ScriptDriver::Report(bool ok, const std::string& what) {
  if (!ok) failed_ = true;
  std::printf("script: %s %s\n", ok ? "ok" : "FAIL", what.c_str());
  std::fflush(stdout);
}

bool ScriptDriver::Step(App& app, float gameTime) {
  // Minus one means no wait. A wait of 0.5 at time 10 sets 10.5, and steps before that return
  // without running anything.
  if (resumeAt_ >= 0 && gameTime < resumeAt_) return true;
  resumeAt_ = -1;
  clicksThisFrame_ = 0;
  while (next_ < lines_.size()) {
    const std::string line = lines_[next_++];
    if (!Run(app, line, gameTime)) return false;
    if (resumeAt_ >= 0) return true;
    if (clicksThisFrame_ > 0) return true;  // let the click's effects reach the next frame
  }
  return true;
}

// Reports its own failures but leaves success to the caller, so that "type" can print its own line
// without a second result.
bool ScriptDriver::Click(App& app, const std::string& name) {
  GameObject* o = FindShown(name);
  if (!o) {
    Report(false, "click " + name + ": no such object on screen");
    return false;
  }
  app.Relayout();
  const DrawItem* item = nullptr;
  for (const DrawItem& d : app.layout())
    if (d.object == o) item = &d;
  // Revealing moves the scrolled content, so the layout is made again and the item looked up anew
  // before its rectangle is used.
  if (item && item->scroll) {
    item->scroll->Reveal(item->contentTop, item->rect.h);
    app.Relayout();
    for (const DrawItem& d : app.layout())
      if (d.object == o) item = &d;
  }
  if (!item) {
    Report(false, "click " + name + ": not laid out");
    return false;
  }
  // Aims inside the part that the clip leaves, since the rest of the rectangle does not show.
  const Rect visible = item->rect.Intersect(item->clip);
  const float x = visible.cx(), y = visible.cy();
  GameObject* hit = nullptr;
  GameObject* control = app.router().ControlAt(x, y, &hit);
  GameObject* wanted = PointerRouter::ControlOf(o);
  // The control under the pointer must be the one found for the named object, and an object
  // without a control fails; hit only gives the message its name.
  if (!wanted || control != wanted) {
    Report(false,
           "click " + name + ": the pointer would reach " + (hit ? hit->name() : std::string("nothing")));
    return false;
  }
  app.PointerMove(x, y);
  app.PointerDown(x, y);
  app.PointerUp(x, y);
  ++clicksThisFrame_;
  return true;
}

void ScriptDriver::ExpectMinText(const App& app, const std::string& line, const std::string& pixels) {
  int least = 0;
  const auto [end, ec] = std::from_chars(pixels.data(), pixels.data() + pixels.size(), least);
  // The whole argument must be a positive whole number: 24px and 0 are refused.
  if (ec != std::errc() || end != pixels.data() + pixels.size() || least <= 0) {
    Report(false, line + ": needs a number of pixels");
    return;
  }
  int small = 0;
  for (const SceneDrawer::DrawnLabel& label : app.drawer().labels()) {
    // With 20 asked, a label at 20 passes and one at 19 is printed and counted. A drawing without
    // labels passes.
    if (label.pixels >= least) continue;
    ++small;
    const std::string text =
        label.object->GetComponent<Text>() ? label.object->GetComponent<Text>()->text : "";
    std::printf("script: small label %s %d px \"%s\"\n", label.object->name().c_str(), label.pixels,
                text.c_str());
  }
  Report(small == 0, line + (small ? " (" + std::to_string(small) + " smaller)" : ""));
}

bool ScriptDriver::ShowStandIn(const std::string& cmd, const std::string& rest) {
  if (cmd == "show-test-ad") {
    float seconds = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), seconds);
    if (ec != std::errc() || end != rest.data() + rest.size() || seconds < 0) return false;
    return ads::TestAdScreen::Open({"Rewarded video", "test script", seconds, true}, [](ads::AdEnd how) {
      // These words are indexed by the enum's value, so their order must follow its order.
      const char* words[] = {"closed", "skipped", "ended with its scene"};
      Log::Info(std::string("script: test ad ") + words[static_cast<int>(how)]);
    });
  }
  if (cmd == "show-test-banner") {
    // Held in a member so that the banner outlives this command; another show-test-banner replaces
    // it. The result says only that loading was asked for.
    banner_ = ads::MobileAdNetwork::Instance().NewBanner(Configuration::Get("MobileAdsBannerUnit"),
                                                         ads::AdSize::Banner, ads::AdPosition::Bottom);
    banner_->LoadAd(ads::AdRequest{});
    return true;
  }
  if (cmd == "show-test-payment") {
    const auto [id, price] = SplitFirst(rest);
    if (id.empty()) return false;
    if (!payment_) payment_ = std::make_unique<purchases::PaymentDialog>();
    // id is captured by copy because the answer can come after this function has returned.
    return payment_->Open({id, "", price}, [id](purchases::PaymentDialog::Answer answer) {
      const char* words[] = {"paid", "cancelled", "ended with its scene"};
      Log::Info("script: test payment of " + id + " " + words[static_cast<int>(answer)]);
    });
  }
  return false;
}

// The return value says whether the command belongs here, not whether it passed; otherwise Run
// would also report a failed check as an unknown command.
bool ScriptDriver::RunSizeCommand(App& app, const std::string& cmd, const std::string& rest,
                                  const std::string& line) {
  int w = 0, h = 0;
  if (cmd == "resize" || cmd == "expect-window") {
    if (!ParseSize(rest, w, h)) {
      Report(false, line + ": needs WxH");
      return true;
    }
    if (cmd == "resize") {
      app.Resize(w, h);
      ++clicksThisFrame_;  // the window's answer comes with the next frame's events
      Report(true, line);
      return true;
    }
    int shownW = 0, shownH = 0;
    // The output size is in pixels, which on a high-density display can differ from the window's
    // own units.
    SDL_GetRendererOutputSize(app.renderer(), &shownW, &shownH);
    Report(shownW == w && shownH == h,
           line + " (" + std::to_string(shownW) + "x" + std::to_string(shownH) + ")");
    return true;
  }
  if (cmd == "expect-text-pixels") {
    const auto [name, pixels] = SplitFirst(rest);
    const SceneDrawer::DrawnLabel* label = DrawnLabelOf(app, name);
    const std::string drawn = label ? std::to_string(label->pixels) : "not drawn";
    Report(label && drawn == pixels, line + " (" + drawn + ")");
    return true;
  }
  if (cmd == "expect-apart") {
    const auto [name, other] = SplitFirst(rest);
    const SceneDrawer::DrawnLabel* a = DrawnLabelOf(app, name);
    const SceneDrawer::DrawnLabel* b = DrawnLabelOf(app, other);
    if (!a || !b) {
      Report(false, line + " (not both drawn)");
      return true;
    }
    // A gap is negative when the words overlap along that axis, and the larger gap counts, because
    // being apart on one axis is enough. Words ending at 50 and others starting at 70 are 20
    // apart, which passes for sizes 16 and 20 but not for 24.
    const float gapX = std::max(b->ink.x - (a->ink.x + a->ink.w), a->ink.x - (b->ink.x + b->ink.w));
    const float gapY = std::max(b->ink.y - (a->ink.y + a->ink.h), a->ink.y - (b->ink.y + b->ink.h));
    const float gap = std::max(gapX, gapY);
    Report(gap >= std::max(a->pixels, b->pixels),
           line + " (" + std::to_string(static_cast<int>(std::floor(gap))) + " px apart)");
    return true;
  }
  return false;
}

// Returns false for quit alone; a failed command still returns true.
bool ScriptDriver::Run(App& app, const std::string& line, float gameTime) {
  const auto [cmd, rest] = SplitFirst(line);
  if (cmd == "quit") return false;
  if (cmd == "wait") {
    float s = 0;
    // A missing number leaves s at 0, which ends this frame's commands and resumes at the next
    // step.
    std::from_chars(rest.data(), rest.data() + rest.size(), s);
    resumeAt_ = gameTime + s;
    return true;
  }
  if (cmd == "click") {
    if (Click(app, rest)) Report(true, line);
    return true;
  }
  if (cmd == "screenshot") {
    app.Relayout();
    Report(app.SaveScreenshot(rest), line);
    return true;
  }
  if (cmd == "key") {
    if (rest == "escape") Input::PressBackKey();
    Report(rest == "escape", line);
    ++clicksThisFrame_;
    return true;
  }
  if (cmd == "type") {
    const auto [name, text] = SplitFirst(rest);
    // The click must come first, as the focus it gives is read below; it has already reported any
    // failure.
    if (!Click(app, name)) return true;
    InputField* field = app.router().focused();
    if (field) field->Type(text);
    // What goes into a password entry stays out of the output, as it does on the screen.
    const bool secret = field && field->contentType == InputField::Content::Password;
    Report(field != nullptr,
           secret ? "type " + name + " (" + std::to_string(text.size()) + " characters)" : line);
    return true;
  }
  if (cmd == "expect-active" || cmd == "expect-hidden") {
    const bool shown = FindShown(rest) != nullptr;
    Report(shown == (cmd == "expect-active"), line);
    return true;
  }
  if (cmd == "expect-text") {
    const auto [name, text] = SplitFirst(rest);
    GameObject* o = FindShown(name);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    Report(t && t->text == text, line + (t ? " (shows \"" + t->text + "\")" : " (no label)"));
    return true;
  }
  if (cmd == "expect-sprite") {
    const auto [name, sprite] = SplitFirst(rest);
    GameObject* o = FindShown(name);
    const std::string shown = o ? SpriteOf(*o) : "";
    const bool negate = !sprite.empty() && sprite[0] == '!';
    // A missing object fails both forms, so "!Coin" needs an object on show with something other
    // than Coin.
    const bool ok = o && (negate ? shown != sprite.substr(1) : shown == sprite);
    Report(ok, line + " (shows \"" + shown + "\")");
    return true;
  }
  if (cmd.starts_with("show-test-")) {
    Report(ShowStandIn(cmd, rest), line);
    ++clicksThisFrame_;
    return true;
  }
  if (cmd == "expect-drawn" || cmd == "expect-not-drawn") {
    GameObject* o = FindShown(rest);
    // A hidden or missing object counts as not drawn, even if the last drawing still showed it.
    const bool drew = o && app.drawer().Drew(o);
    Report(drew == (cmd == "expect-drawn"), line + (o ? "" : " (not on show)"));
    return true;
  }
  if (cmd == "expect-min-text") {
    ExpectMinText(app, line, rest);
    return true;
  }
  if (RunSizeCommand(app, cmd, rest, line)) return true;
  Report(false, "unknown command: " + line);
  return true;
}

}  // namespace hatchery::app
