// The game manager's doubled-offline-coins offer: its countdown, during which the mobile ad network's
// video may be shown, and its close, which doubles the coins when no video could be.
#include <charconv>
#include <string>

#include "core/GameManager.h"
#include "platform/engine/SceneRefs.h"
#include "rewards/AdmobManager.h"
#include "rewards/OfflineCoinsX2.h"

namespace hatchery {

namespace {
// The countdown's number; none for "X" or any other text.
bool CountdownNumber(const std::string& text, int& number) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

void GameManager::x2CoinsVideoStartCountDown() {
  Text& countdown = RequireField(Txx2CoinsVideoCountdown, "Txx2CoinsVideoCountdown");
  if (countdown.text == "1") {
    countdown.text = "X";
    RequireField(TxLoadingvideo, "TxLoadingvideo").text = "Video Not found \n You got x2 anyway.";
    AdmobManager::canShowRewardedVideo = false;
    return;
  }
  int number = 0;
  if (!CountdownNumber(countdown.text, number)) return;
  countdown.text = std::to_string(number - 1);
  timer = 0;
  AdmobManager::canShowRewardedVideo = true;
  Invoke("x2CoinsVideoStartCountDown", 1.0f, [this] { x2CoinsVideoStartCountDown(); });
}

// Doubles once: after a video's reward has doubled the coins, the close only closes.
void GameManager::CloseX2VideoPanel() {
  if (RequireField(Txx2CoinsVideoCountdown, "Txx2CoinsVideoCountdown").text != "X") return;
  RequireField(x2VideoPanel, "x2VideoPanel").SetActive(false);
  OfflineCoinsX2::DoubleOnce(RequireField(ObjTxX2, "ObjTxX2"),
                             RequireField(TxOfflineCoins, "TxOfflineCoins"));
}

}  // namespace hatchery
