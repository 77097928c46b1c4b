#pragma once
#include <array>
#include <optional>
#include <string>

#include "data/FilledArray.h"
#include "online/sLeaderboardData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Lifetime.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The shared table of the 100 players with the highest coin rate times multiplier. Downloads it when
// the scene starts and on a refresh, places the signed-in player and moves the player up past every
// row with a lower score, then uploads the table 0.5 s after the last move. The upload carries the
// ETag of the download it ranked: when another player's upload came first, the table is downloaded,
// ranked and sent again, a few times at most, so that neither player's row is lost.
class sLeaderboardManager : public Component {
 public:
  static constexpr int kRows = static_cast<int>(sLeaderboardData::kRows);
  static constexpr int kRefreshSeconds = 120;  // the cool-down a refresh starts

  // The table, process-wide; row 0 is the top.
  static inline std::array<std::string, kRows> TopPlayersNames =
      FilledArray<std::string, kRows>(sLeaderboardData::kNoPlayer);
  static inline std::array<int, kRows> TopPlayersLevels{};
  static inline std::array<float, kRows> TopPlayersCoinsPerSeconde{};
  static inline std::array<int, kRows> TopPlayersRebirths = FilledArray<int, kRows>(1);
  // The same rows in the record's form, as the last ranking left them: what an upload sends.
  static inline std::array<std::string, kRows> fackeTopPlayersNames =
      FilledArray<std::string, kRows>(sLeaderboardData::kNoPlayer);
  static inline std::array<std::string, kRows> fackeTopPlayersLevels = FilledArray<std::string, kRows>("0");
  static inline std::array<float, kRows> fackeTopPlayersCoinsPerSeconde{};
  static inline std::array<std::string, kRows> fackeTopPlayersRebirths = FilledArray<std::string, kRows>("1");

  // Set in the scene.
  std::array<Text*, kRows> txTopPlayersNames{};
  std::array<Text*, kRows> txTopPlayersLevels{};
  std::array<Text*, kRows> txTopPlayersCoinsPerSeconde{};
  GameObject* CurrentPlayerPanel = nullptr;
  Text* txTopPlayerNameCurrentPlayer = nullptr;
  Text* txTopPlayerLevelCurrentPlayer = nullptr;
  Text* txTopPlayerCoinsPerSecondeCurrentPlayer = nullptr;
  GameObject* RefreshImage = nullptr;  // shown while the refresh button can be used
  Text* TxRefreshTime = nullptr;       // the cool-down left

  void Start() override;
  // The refresh button's state.
  void Update() override;

  void GetLeaderBoardData();
  // Copies the last download into the mirror and the table, draws every row, then ranks the player.
  void WriteDataOnLeaderboard();
  void RefreshLeaderboard();
  void setFackeVaules();
  void SendLeaderBoardData();
  void OnClickRefresh();
  // Writes the mirror as it stands to the database: provisions the node.
  void MakeLeaderBoard();

  // A score's text: below 10^6 the general number, then M, B and t with two decimals, each with "/s";
  // none from 10^15 on (the label keeps its text).
  static std::optional<std::string> RateText(float score);
  static float Score(float coinsPerSecond, int rebirths) {
    return coinsPerSecond * static_cast<float>(rebirths);
  }

  // A record of the mirror as it stands: what an upload and the provisioning send.
  static sLeaderboardData MirrorRecord();

  static void ResetStatics();

 private:
  enum class Pass { Ended, Stayed, Again };
  // One pass of the player's placing: ends, leaves the player where the player is, or moves the
  // player one row up (or into row 99) and asks for another pass.
  Pass RefreshPass();
  void DrawRow(int k);
  void ShowCurrentPlayer(float score);
  void Download(bool copyAtOnce);
  void Downloaded(const std::string& body, std::string etag, bool copyAtOnce);
  void Uploaded(long status);

  std::optional<sLeaderboardReply> LeaderboardData{
      sLeaderboardReply(sLeaderboardData())};  // the last download
  std::string downloadTag_;                    // the ETag of LeaderboardData
  std::string rankedTag_;                      // the ETag of the download the table was last copied from
  int conflicts_ = 0;  // uploads refused since the player's last download because the table changed
  Lifetime lifetime_;
};

}  // namespace hatchery
