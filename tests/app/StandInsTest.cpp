// The stand-ins' layers in the real window: a test ad, the banner strip and the test payment, drawn
// over the game scene and clicked through the same hit test as the mouse.
#include <SDL2/SDL_image.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

class StandInsTest : public ProgramFixture {
 protected:
  void ShowTheStandIns(const std::string& window, const std::string& screen);
};

// The initial -1 marks a picture that could not be read. It matches none of the colours tested
// here: even against 8, 8, 16 the blue is 17 away, more than Near allows.
struct Rgb {
  int r = -1, g = -1, b = -1;
};

// The colour at a point given in canvas pixels, in a screenshot of any size.
Rgb ColourAt(const std::filesystem::path& file, float canvasX, float canvasY) {
  Rgb c;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return c;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  // Scales from the 1080 x 1920 canvas to the picture: in a 540 x 960 screenshot, the point 30,
  // 1700 is read at pixel 15, 850. The point is not clipped, so it must lie inside the canvas.
  const int x = static_cast<int>(canvasX * s->w / 1080), y = static_cast<int>(canvasY * s->h / 1920);
  // The pitch is in bytes; divided by 4 it is the row length in 32-bit pixels.
  const Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  c = {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
  SDL_FreeSurface(s);
  return c;
}

// Each channel may be off by up to 11 on its own, so slight differences from blending do not
// matter.
bool Near(Rgb c, int r, int g, int b) {
  return std::abs(c.r - r) < 12 && std::abs(c.g - g) < 12 && std::abs(c.b - b) < 12;
}

// Shows the banner, the ad and the payment in one run and takes a screenshot at each stage. The
// log is checked first, then the colours at points that belong to one layer each.
void StandInsTest::ShowTheStandIns(const std::string& window, const std::string& screen) {
  const auto ad = folder / ("ad-" + window + ".png");
  const auto banner = folder / ("banner-" + window + ".png");
  const auto payment = folder / ("payment-" + window + ".png");
  const auto script = folder / "stand-ins.txt";
  // The banner is shown before the ad and has to be there still once the ad is closed. TestAdClose
  // is hidden at first and is clicked only after 2 more seconds. The click on TapButton is meant
  // to fail while the ad is up, and the script goes on after it.
  std::ofstream(script) << "wait 2\n"
                           "show-test-banner\n"
                           "show-test-ad 2\n"
                           "wait 0.3\n"
                           "expect-active TestAdSkip\n"
                           "expect-hidden TestAdClose\n"
                           "expect-min-text 14\n"
                           "screenshot "
                        << ad.string()
                        << "\n"
                           "click TapButton\n"
                           "wait 2\n"
                           "click TestAdClose\n"
                           "wait 0.3\n"
                           "expect-hidden TestAd\n"
                           "expect-active TestBanner\n"
                           "expect-text TestBannerTitle Test banner\n"
                           "screenshot "
                        << banner.string()
                        << "\n"
                           "show-test-payment gems.10 2,29 USD\n"
                           "wait 0.3\n"
                           "expect-text TestPaymentProduct gems.10\n"
                           "expect-text TestPaymentPrice 2,29 USD\n"
                           "expect-min-text 14\n"
                           "screenshot "
                        << payment.string()
                        << "\n"
                           "click TestPaymentPay\n"
                           "wait 0.3\n"
                           "expect-hidden TestPayment\n"
                           "quit\n";
  // The exit status is not checked, because the failures expected below make it other than 0.
  const ProgramRun run =
      Hatchery({"--scene", "GameScene", "--window", window, "--script", script.string()}, screen);
  // The failures expected: the click the ad covers, and the label size checks, which also see the
  // scene's own labels under the layers (only the layers' labels matter here).
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("script: FAIL")) {
      EXPECT_TRUE(line.starts_with("script: FAIL click TapButton: the pointer would reach TestAd") ||
                  line.starts_with("script: FAIL expect-min-text 14"))
          << line;
    }
    // The names of the layers' objects begin with Test, which sets their labels apart from the
    // scene's own.
    EXPECT_FALSE(line.starts_with("script: small label Test")) << line;
  }
  // The loop above only limits which failures may occur; this demands that the covered click
  // really was refused. The next two lines show that the ad and the payment each ran to their end.
  EXPECT_NE(run.output.find("script: FAIL click TapButton"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("script: test ad closed"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("script: test payment of gems.10 paid"), std::string::npos) << run.output;

  EXPECT_GT(Inspect(ad).colours, 10u);
  EXPECT_TRUE(Near(ColourAt(ad, 30, 1700), 8, 8, 16)) << "the dark layer covers the scene";
  EXPECT_TRUE(Near(ColourAt(banner, 30, 1900), 244, 244, 248)) << "the strip at the bottom";
  // The strip begins at 1920 - 150 = 1770, so 1700 lies above it and 1900 inside it. A picture
  // that cannot be read would pass here but has already failed the check before.
  EXPECT_FALSE(Near(ColourAt(banner, 30, 1700), 244, 244, 248)) << "only the bottom 150 px";
  EXPECT_TRUE(Near(ColourAt(payment, 200, 700), 28, 30, 52)) << "the card";
}

// One canvas pixel is half a window pixel here, so this is the harder size for the label checks.
TEST_F(StandInsTest, TheTestAdBannerAndPaymentShowOverTheGameAtTheSmallWindow) {
  ShowTheStandIns("540x960", "1024x1024");
}

// Canvas and window pixels are the same here. The window is larger than the default 1024x1024
// screen, so a larger one is named.
TEST_F(StandInsTest, TheTestAdBannerAndPaymentShowOverTheGameAtTheFullCanvas) {
  ShowTheStandIns("1080x1920", "1200x2000");
}

}  // namespace
}  // namespace hatchery::test
