#pragma once
#include <array>
#include <string>
#include <vector>

namespace hatchery {

// The leaderboard, as stored at LeaderBoardCPR.json and read and written whole: 100 rows, row 0 the
// top, row k being element k of the four arrays. Levels and multipliers are decimal integer texts;
// the coin rate is without the multiplier. A record is made as a snapshot of the leaderboard's mirror
// (100 empty rows until a download has been copied); its JSON text is written when it is sent, so a
// record made right before sending carries the mirror as it then stands.
struct sLeaderboardData {
  static constexpr std::size_t kRows = 100;
  static constexpr const char* kNoPlayer = "No Player";

  std::array<std::string, kRows> dTopPlayersNames;
  std::array<std::string, kRows> dTopPlayersLevels;
  std::array<float, kRows> dTopPlayersCoinsPerSeconde{};
  std::array<std::string, kRows> dTopPlayersRebirths;

  sLeaderboardData();  // the mirror as it stands

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("dTopPlayersNames", self.dTopPlayersNames);
    field("dTopPlayersLevels", self.dTopPlayersLevels);
    field("dTopPlayersCoinsPerSeconde", self.dTopPlayersCoinsPerSeconde);
    field("dTopPlayersRebirths", self.dTopPlayersRebirths);
  }
};

// The same record as the leaderboard's download reads it: each array at the length the text gives,
// and empty when the text lacks it, so that the copy can stop at the first row the text does not give.
struct sLeaderboardReply {
  std::vector<std::string> dTopPlayersNames;
  std::vector<std::string> dTopPlayersLevels;
  std::vector<float> dTopPlayersCoinsPerSeconde;
  std::vector<std::string> dTopPlayersRebirths;

  sLeaderboardReply() = default;
  explicit sLeaderboardReply(const sLeaderboardData& record);

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    sLeaderboardData::Fields(self, field);
  }
};

}  // namespace hatchery
