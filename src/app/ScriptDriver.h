#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/MobileAdNetwork.h"
#include "platform/purchases/PaymentDialog.h"

namespace hatchery::app {

class App;

// Drives the program from a file of simple commands, one a line, by object names (never by pixels):
//   click NAME            press and release the pointer on the named control (scrolled into view);
//                         fails when something else would get the click
//   wait SECONDS          let game time pass
//   screenshot FILE       save the window as a PNG
//   type NAME TEXT        click the named text entry and type TEXT
//   key escape            the back key
//   expect-active NAME / expect-hidden NAME
//   expect-text NAME TEXT         the label shows exactly TEXT
//   expect-sprite NAME SPRITE     the picture shows SPRITE; "!SPRITE" for anything else
//   expect-drawn NAME / expect-not-drawn NAME   the object put something on the window in the
//                                 last frame, or nothing (a hidden object draws nothing)
//   expect-min-text PIXELS        every label drawn in the last frame is at least PIXELS high (font
//                                 size in window pixels); each smaller one is printed as
//                                 "script: small label NAME N px "TEXT""
//   expect-text-pixels NAME PIXELS   the label was drawn at that pixel size in the last frame
//   expect-apart NAME OTHER       the words of the two labels, as drawn in the last frame, keep at least
//                                 the larger one's pixel size apart
//   resize WxH                    ask for another window size, as a player dragging its edge does
//   expect-window WxH             the window has that size in pixels
//   show-test-ad SECONDS          the stand-ins' test ad over the scene (skippable); how it ends is logged
//   show-test-banner              a banner of the mobile ad network's stand-in (after its load delay)
//   show-test-payment ID PRICE    the stand-ins' test payment for a product; the answer is logged
//   quit                  end the program (exit status 1 when a command failed)
// Lines starting with # are comments. Each result is printed as "script: ok ..." or "script: FAIL ...".
class ScriptDriver {
 public:
  bool Load(const std::string& file);
  // Runs the commands that are due; returns false once the script has quit.
  bool Step(App& app, float gameTime);
  bool failed() const { return failed_; }
  bool finished() const { return next_ >= lines_.size(); }

 private:
  bool Run(App& app, const std::string& line, float gameTime);
  bool Click(App& app, const std::string& name);
  void ExpectMinText(const App& app, const std::string& line, const std::string& pixels);
  // The commands about the window's size and the labels' sizes; false for any other command.
  bool RunSizeCommand(App& app, const std::string& cmd, const std::string& rest, const std::string& line);
  void Report(bool ok, const std::string& what);
  bool ShowStandIn(const std::string& cmd, const std::string& rest);

  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  float resumeAt_ = -1;
  bool failed_ = false;
  int clicksThisFrame_ = 0;
  std::unique_ptr<ads::BannerView> banner_;
  std::unique_ptr<purchases::PaymentDialog> payment_;
};

}  // namespace hatchery::app
