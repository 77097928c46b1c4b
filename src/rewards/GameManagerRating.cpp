// The game manager's rating prompt at the play-time marks, its answers and the review upload.
#include <string>

#include "core/GameManager.h"
#include "core/GetCurrentTimeTest.h"
#include "core/TimeReply.h"
#include "core/VarCntrl.h"
#include "online/BadReviewsData.h"
#include "online/CloudDatabase.h"
#include "online/CloudPaths.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/Configuration.h"
#include "platform/system/Device.h"
#include "platform/web/WebGet.h"

namespace hatchery {

bool GameManager::IsRatingMark(int secondsPlayed) {
  for (int mark = 600; mark <= 76800; mark *= 2)
    if (secondsPlayed == mark) return true;
  return false;
}

// The first mark reached in a load of the scene uses up the check, whether or not a panel shows.
void GameManager::Updaterate() {
  if (!IsRatingMark(VarCntrl::Info_TotalTimePlayed) || !bl) return;
  bl = false;
  if (!VarCntrl::RateUs) return;
  if (VarCntrl::Info_TotalTimePlayed == 600) {
    RequireField(DoYouLikeTheGame, "DoYouLikeTheGame").SetActive(true);
    RequireField(YouHavePlayedFor10Minutes, "YouHavePlayedFor10Minutes").text =
        "You Have Played For \n 10 Minutes \n Do you like the game?";
  } else {
    RequireField(RateUsPanel, "RateUsPanel").SetActive(true);
  }
}

void GameManager::OnClickNotLikeTheGame() { VarCntrl::RateUs = false; }

void GameManager::OnClickLikeTheGame() {
  VarCntrl::RateUs = false;
  Device::OpenURL(Configuration::Get("StorePageUrl"));
}

void GameManager::OnClickGet10GemsForLikingTheGame() { VarCntrl::Gems += 10; }

void GameManager::SendReviwe1() {
  Review = RequireField(inputReview, "inputReview").text;
  StartCoroutine(GetDate());
}

Routine GameManager::GetDate() {
  std::string reply = co_await WebGet(Configuration::Get("TimeServiceUrl"));
  DateString = std::move(reply);
  SendReviwe2();
}

// Without a signed-in player the upload waits while the scene's own time text is missing, and is
// dropped once it has come.
void GameManager::SendReviwe2() {
  const std::optional<TimeReply::Stamp> stamp = TimeReply::ReadStamp(DateString);
  if (!stamp) return;
  const BadReviewsData record;
  if (!VarCntrl::PlayerName.empty()) {
    CloudDatabase().Put(CloudPaths::Review(stamp->date, stamp->TimeText(), VarCntrl::PlayerName), record);
    return;
  }
  if (!GetCurrentTimeTest::timeData || GetCurrentTimeTest::timeData->empty())
    Invoke("SendReviwe2", 0.1f, [this] { SendReviwe2(); });
}

}  // namespace hatchery
