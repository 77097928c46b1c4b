/*
 * Draws the test ad and runs its countdown, keeping the ad being shown in one static state: an
 * overlay slot and a session. Open fills the session and has Build lay out the controls, and a
 * timer component then refreshes them from the clock. The skip control, the close control and the
 * slot's scene callback all finish through End, which reports to the session's callback.
 */
#include "platform/ads/TestAdScreen.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Button.h"
#include "platform/ui/OverlayLayer.h"
#include "platform/ui/OverlayParts.h"
#include "platform/ui/Text.h"

namespace hatchery::ads {
namespace {

struct Session {
  TestAd ad;
  std::int64_t startNs = 0;
  std::function<void(AdEnd)> ended;
  std::function<void()> clicked;

  std::int64_t RemainingNs() const {
    const auto length = std::llround(static_cast<double>(ad.length) * 1e9);
    // The clamp keeps an overrun countdown at exactly 0, the value Refresh tests for. With a
    // length of 5 s, 2.5 s after the start leaves 2,500,000,000 ns, and 7 s after it leaves 0.
    return std::max<std::int64_t>(0, length - (Engine::Get().clock().nowNs() - startNs));
  }
};

struct ScreenState {
  OverlaySlot slot{"TestAd", OverlayLayer::kAd};
  std::shared_ptr<Session> session;
};

ScreenState& S() {
  static ScreenState s;
  return s;
}

void End(AdEnd how) {
  // Taking the session out first means a nested or second End finds none and returns, so the
  // callback runs at most once. It also makes showing() false by the time the callback runs, so
  // that callback may open another ad. The local pointer keeps the session alive meanwhile.
  auto session = std::exchange(S().session, nullptr);
  if (!session) return;
  S().slot.Close();
  if (session->ended) session->ended(how);
}

// Keeps the countdown and the controls in step with game time.
class TestAdTimer : public Component {
 public:
  // Held weakly, so the timer does not prolong the session; once that is gone, Refresh leaves the
  // controls as they are.
  std::weak_ptr<Session> session;
  GameObject* countdown = nullptr;
  GameObject* hint = nullptr;
  GameObject* skip = nullptr;
  GameObject* close = nullptr;

  void Update() override { Refresh(); }

  void Refresh() {
    const auto s = session.lock();
    if (!s) return;
    const std::int64_t remaining = s->RemainingNs();
    const bool over = remaining == 0;
    // Rounded up, so 2.5 s left reads "3" and "0" appears only when the close control does.
    countdown->RequireComponent<Text>().text =
        std::to_string(static_cast<long long>(std::ceil(static_cast<double>(remaining) / 1e9)));
    hint->RequireComponent<Text>().text = over ? "Finished" : "seconds left";
    skip->SetActive(!over && s->ad.skippable);
    close->SetActive(over);
  }
};

void Build(GameObject& root, const std::shared_ptr<Session>& s) {
  using namespace overlay;
  const float w = root.transform.size.x;
  Fill(root, Look::Shade);
  // This button covers the whole root. The clicked callback is optional, hence the test before the
  // call.
  root.AddComponent<Button>().AddListener([weak = std::weak_ptr(s)] {
    if (auto held = weak.lock(); held && held->clicked) held->clicked();
  });
  Words(root, "TestAdTitle", 0, 250, w, 150, "Test ad", 110, Color::White(), true);
  Words(root, "TestAdKind", 40, 420, w - 80, 70, s->ad.kind + " \u00b7 " + s->ad.network, 42, Look::Muted);
  GameObject& dial = Area(root, "TestAdDial", (w - 360) / 2, 620, 360, 360, Look::Card);
  auto& timer = root.AddComponent<TestAdTimer>();
  timer.session = s;
  timer.countdown = &Words(dial, "TestAdCountdown", 0, 0, 360, 360, "", 180, Look::Gold, true);
  timer.hint = &Words(root, "TestAdHint", 0, 1010, w, 70, "", 42, Look::Muted);
  timer.skip = &Control(root, "TestAdSkip", (w - 420) / 2, 1460, 420, 140, "Skip", Look::Quiet,
                        [] { End(AdEnd::Skipped); });
  timer.close =
      &Control(root, "TestAdClose", w - 360, 60, 300, 120, "Close", Look::Stop, [] { End(AdEnd::Closed); });
  // The labels start empty and the controls depend on the time left, so one refresh sets them
  // before the first Update. It needs the session and all four pointers assigned above.
  timer.Refresh();
}

}  // namespace

namespace TestAdScreen {

bool Open(const TestAd& ad, std::function<void(AdEnd)> ended, std::function<void()> clicked) {
  if (S().session) return false;
  auto s = std::make_shared<Session>();
  s->ad = ad;
  s->startNs = Engine::Get().clock().nowNs();
  s->ended = std::move(ended);
  s->clicked = std::move(clicked);
  S().session = s;
  S().slot.Open([s](GameObject& root) { Build(root, s); }, OverlaySlot::AfterSceneChange::Close,
                [] { End(AdEnd::EndedWithScene); });
  return true;
}

bool showing() { return S().session != nullptr; }

void ResetStatics() {
  // With the session dropped before the slot closes, an End reached from here would find nothing
  // to report, so a reset does not call the ad's listeners.
  S().session.reset();
  S().slot.Close();
}

}  // namespace TestAdScreen

HATCHERY_RESET_STATICS(TestAdScreen);

}  // namespace hatchery::ads
