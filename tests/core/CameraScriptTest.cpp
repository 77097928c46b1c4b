// The camera fit: the orthographic size that shows the background's width across the screen.
#include <gtest/gtest.h>

#include "core/CameraScript.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

using CameraScriptTest = test::EngineTest;

TEST_F(CameraScriptTest, TheCameraShowsTheBackgroundsWidthWhenItStarts) {
  struct Case {
    int width, height;
    float backgroundWidth, scale;
    float size;
  };
  // The size is half the visible height, so each expectation is width x screen height / screen
  // width / 2; the landscape case gives 10 x 1080 / 1920 / 2 = 2.8125.
  const Case cases[] = {
      {1080, 1920, 10, 1, 10.0f * 1920 / 1080 * 0.5f},  // about 8.89
      {1080, 1920, 14, 1, 14.0f * 1920 / 1080 * 0.5f},
      {540, 960, 10, 1, 10.0f * 960 / 540 * 0.5f},
      {1920, 1080, 10, 1, 10.0f * 1080 / 1920 * 0.5f},
      {1080, 1920, 5, -2, 10.0f * 1920 / 1080 * 0.5f},  // a flipped, scaled picture: its bounds count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // Each case needs a fresh engine, because the check before the first frame expects the size to
    // be back at 5, not at the previous case's fit.
    EngineTest::TearDown();
    EngineTest::SetUp();
    Screen::width = c.width;
    Screen::height = c.height;
    LoadScene("Camera", [&](Scene& s) {
      GameObject& background = s.CreateObject("Background");
      background.transform.size = {c.backgroundWidth, 3};
      background.transform.localScale = {c.scale, 1, 1};
      // The fit works from the renderer's bounds, so size 5 at scale -2 counts as a width of 10.
      s.CreateObject("Camera").AddComponent<CameraScript>().rink = &background.AddComponent<SpriteRenderer>();
    });
    EXPECT_EQ(Camera::orthographicSize, 5.0f) << "not before it starts";
    Frames(1);
    EXPECT_EQ(Camera::orthographicSize, c.size);
  }
  // Ties the table's formula to the rounded figure without involving the camera.
  EXPECT_NEAR(10.0f * 1920 / 1080 * 0.5f, 8.89f, 0.005f);
}

TEST_F(CameraScriptTest, WithoutItsBackgroundTheFitFailsAndTheCameraStays) {
  // With `rink` left unset, the failed start must surface as a log line naming the field, while
  // the frame still completes.
  LoadScene("Camera", [](Scene& s) { s.CreateObject("Camera").AddComponent<CameraScript>(); });
  Frames(1);
  EXPECT_EQ(Camera::orthographicSize, 5.0f);
  EXPECT_TRUE(LogContains("rink"));
}

}  // namespace
}  // namespace hatchery
