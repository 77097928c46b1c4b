// The leaderboard's requests: the download, the conditional upload and its retries, the refresh
// button and the provisioning of the node.
#include "online/sLeaderboardManager.h"

#include "core/VarCntrl.h"
#include "online/CloudDatabase.h"
#include "online/CloudPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneRefs.h"
#include "platform/web/Record.h"
#include "platform/web/RestClient.h"

namespace hatchery {
namespace {

// A download that cannot be started is started again at once, this many times in all.
constexpr int kStartAttempts = 3;
// Uploads refused because another player's came first: each is followed by a new download, ranking
// and upload, this many times at most after one download of the player's.
constexpr int kConflictRetries = 3;

}  // namespace

HATCHERY_RESET_STATICS(sLeaderboardManager);

void sLeaderboardManager::ResetStatics() {
  TopPlayersNames = FilledArray<std::string, kRows>(sLeaderboardData::kNoPlayer);
  TopPlayersLevels.fill(0);
  TopPlayersCoinsPerSeconde.fill(0);
  TopPlayersRebirths = FilledArray<int, kRows>(1);
  fackeTopPlayersNames = FilledArray<std::string, kRows>(sLeaderboardData::kNoPlayer);
  fackeTopPlayersLevels = FilledArray<std::string, kRows>("0");
  fackeTopPlayersCoinsPerSeconde.fill(0);
  fackeTopPlayersRebirths = FilledArray<std::string, kRows>("1");
}

sLeaderboardData sLeaderboardManager::MirrorRecord() {
  sLeaderboardData record;
  record.dTopPlayersNames = fackeTopPlayersNames;
  record.dTopPlayersLevels = fackeTopPlayersLevels;
  record.dTopPlayersCoinsPerSeconde = fackeTopPlayersCoinsPerSeconde;
  record.dTopPlayersRebirths = fackeTopPlayersRebirths;
  return record;
}

void sLeaderboardManager::Start() { GetLeaderBoardData(); }

void sLeaderboardManager::Update() {
  GameObject& image = RequireField(RefreshImage, "RefreshImage");
  Text& time = RequireField(TxRefreshTime, "TxRefreshTime");
  if (VarCntrl::RefreshTime <= 0) {
    image.SetActive(true);
    time.text.clear();
  } else {
    time.text = std::to_string(VarCntrl::RefreshTime);
    image.SetActive(false);
  }
}

void sLeaderboardManager::GetLeaderBoardData() {
  conflicts_ = 0;
  Download(false);
}

void sLeaderboardManager::Download(bool copyAtOnce) {
  for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
    const auto answered = lifetime_.Guard([this, copyAtOnce](const RestAnswer& answer) {
      if (answer.ok()) Downloaded(answer.body, answer.etag, copyAtOnce);
    });
    if (CloudDatabase().GetTagged(CloudPaths::kLeaderBoard, answered) != 0) return;
    Log::Info("Error:GetLeaderBoardData()");
  }
}

void sLeaderboardManager::Downloaded(const std::string& body, std::string etag, bool copyAtOnce) {
  std::string problem;
  std::optional<sLeaderboardReply> reply = ReadRecord<sLeaderboardReply>(body, &problem);
  if (!problem.empty()) Log::Warning("leaderboard: unreadable record: " + problem);
  if (reply) {
    LeaderboardData = std::move(*reply);
  } else {
    LeaderboardData.reset();
  }
  downloadTag_ = std::move(etag);
  Log::Info("Succsfull:GetLeaderBoardData()");
  if (copyAtOnce) {
    WriteDataOnLeaderboard();
  } else {
    Invoke("WriteDataOnLeaderboard", 1.0f, [this] { WriteDataOnLeaderboard(); });
  }
}

// Sent only if the table is still the one that was ranked; without an ETag (a database that gives
// none) it is sent as it is.
void sLeaderboardManager::SendLeaderBoardData() {
  Log::Info("Sending Leaderboard Data: " + TopPlayersNames[0]);
  if (VarCntrl::PlayerName.empty()) return;
  const Precondition unchanged = rankedTag_.empty() ? Precondition{} : Precondition::Matching(rankedTag_);
  const auto answered = lifetime_.Guard([this](const RestAnswer& answer) { Uploaded(answer.status); });
  if (CloudDatabase().PutIf(CloudPaths::kLeaderBoard, MirrorRecord(), unchanged, answered) == 0)
    Log::Info("Error:SendLeaderBoardData()");
}

void sLeaderboardManager::Uploaded(long status) {
  if (status != 412) return;
  if (conflicts_ == kConflictRetries) {
    Log::Warning("leaderboard: changed by other players " + std::to_string(conflicts_ + 1) +
                 " times while ranking; not sent");
    return;
  }
  ++conflicts_;
  Log::Info("leaderboard: changed by another player; ranking again");
  Download(true);
}

void sLeaderboardManager::OnClickRefresh() {
  if (VarCntrl::RefreshTime > 0) return;
  VarCntrl::RefreshTime = kRefreshSeconds;
  GetLeaderBoardData();
}

void sLeaderboardManager::MakeLeaderBoard() {
  if (CloudDatabase().Put(CloudPaths::kLeaderBoard, MirrorRecord()) == 0)
    Log::Info("Error:Can't Make Leader");
}

}  // namespace hatchery
