// The game manager's social-media rewards: a visit to the community chat or the video channel counts
// when the time script's time of day has moved on by 11.5 s between a reading before the link opens
// and one after.
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/TimeReply.h"
#include "core/VarCntrl.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneRefs.h"
#include "platform/engine/Time.h"
#include "platform/system/Configuration.h"
#include "platform/system/Device.h"
#include "platform/text/NumberText.h"
#include "platform/web/WebGet.h"

namespace hatchery {
namespace {

// The seconds of the day of the latest reading.
int Reading() { return GameManager::HHH * 3600 + GameManager::MMM * 60 + GameManager::SSS; }

void ShowMarkers(bool claimed, GameObject* rewarded, const char* rewardedName, GameObject* reward,
                 const char* rewardName) {
  RequireField(rewarded, rewardedName).SetActive(claimed);
  RequireField(reward, rewardName).SetActive(!claimed);
}

}  // namespace

void GameManager::OnClickSocialMedia(std::string_view which) {
  if (which == "Discord") StartCoroutine(OpenDiscord());
  if (which == "YouTube") StartCoroutine(OpenYouTube());
}

Routine GameManager::OpenDiscord() { return SocialCheck("CommunityChatUrl", VarCntrl::discordJoin); }
Routine GameManager::OpenYouTube() { return SocialCheck("VideoChannelUrl", VarCntrl::YoutubeSub); }

Routine GameManager::GetDatee() {
  std::string reply = co_await WebGet(Configuration::Get("TimeServiceUrl"));
  FullDate = std::move(reply);
  GetDateStep2();
}

// A missing or unreadable part keeps the earlier reading from that part on.
void GameManager::GetDateStep2() {
  const std::vector<std::string_view> halves = TimeReply::Split(FullDate, '/');
  if (halves.size() < 2) return;
  const std::vector<std::string_view> time = TimeReply::Split(halves[1], ':');
  int* const fields[] = {&HHH, &MMM, &SSS};
  for (std::size_t i = 0; i < 3 && i < time.size(); ++i) {
    const std::optional<int> value = NumberText::ParseInt(time[i]);
    if (!value) return;
    *fields[i] = *value;
  }
}

// Two checks of one link may run at once; only the one that sets the flag hands out the reward.
Routine GameManager::SocialCheck(std::string linkSetting, bool& flag) {
  const std::string link = Configuration::Get(linkSetting);
  if (flag) {
    Device::OpenURL(link);
    co_return;
  }
  RequireField(SocialsMediaCheckingLoadingIMG, "SocialsMediaCheckingLoadingIMG").SetActive(true);
  RequireField(SocialsMediaCheckingInvalidIMG, "SocialsMediaCheckingInvalidIMG").SetActive(false);
  RequireField(SocialsMediaCheckingTrueIMG, "SocialsMediaCheckingTrueIMG").SetActive(false);
  RequireField(TxSocialsMediaCheckingPanel, "TxSocialsMediaCheckingPanel").text = "Checking...";
  StartCoroutine(GetDatee());
  co_await Seconds(1);

  const int first = Reading();
  Log::Info("FirstTime" + std::to_string(first));
  Device::OpenURL(link);
  // On a phone the game stands still while the link is in front; a desktop game runs on beside the
  // browser, so only time with the game in front counts towards this wait.
  for (float left = 3; left > 0;) {
    co_await NextFrame();
    if (Application::inFront) left -= Time::deltaTime();
  }
  co_await Seconds(0.2f);

  StartCoroutine(GetDatee());
  co_await Seconds(1);
  const int second = Reading();
  Log::Info("SecondeTime" + std::to_string(second));
  RequireField(SocialsMediaCheckingPanel, "SocialsMediaCheckingPanel").SetActive(true);
  co_await Seconds(3);

  SocialsMediaCheckingLoadingIMG->SetActive(false);
  const bool passed = second >= first + 11.5;
  const bool earned = passed && !flag;
  if (passed) {
    SocialsMediaCheckingInvalidIMG->SetActive(false);
    SocialsMediaCheckingTrueIMG->SetActive(true);
    TxSocialsMediaCheckingPanel->text = "";
    flag = true;
  } else {
    SocialsMediaCheckingInvalidIMG->SetActive(true);
    SocialsMediaCheckingTrueIMG->SetActive(false);
    TxSocialsMediaCheckingPanel->text = "Invalid Please try again.";
  }
  co_await Seconds(2);

  SocialsMediaCheckingPanel->SetActive(false);
  if (earned) {
    RequireField(GemsRewardPanel, "GemsRewardPanel").SetActive(true);
    RequireField(TxGemsRewardPanel, "TxGemsRewardPanel").text = "3";
    SocialMediaRewardsTrueOrFalse();
  }
}

void GameManager::TakeGemsfromRewardPanel() {
  const std::optional<int> gems =
      NumberText::ParseInt(RequireField(TxGemsRewardPanel, "TxGemsRewardPanel").text);
  if (!gems) return;
  VarCntrl::Gems += static_cast<float>(*gems);
  RequireField(GemsRewardPanel, "GemsRewardPanel").SetActive(false);
}

void GameManager::SocialMediaRewardsTrueOrFalse() {
  ShowMarkers(VarCntrl::discordJoin, Gems3discordRewarded, "Gems3discordRewarded", Gems3discordReward,
              "Gems3discordReward");
  ShowMarkers(VarCntrl::YoutubeSub, Gems3youtubeRewarded, "Gems3youtubeRewarded", Gems3youtubeReward,
              "Gems3youtubeReward");
}

}  // namespace hatchery
