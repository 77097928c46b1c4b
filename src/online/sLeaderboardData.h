#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/FilledArray.h"

namespace hatchery {

// The leaderboard, as stored at LeaderBoardCPR.json and read and written whole: 100 rows, row 0 the
// top, row k being element k of the four arrays. Levels and multipliers are decimal integer texts;
// the coin rate is without the multiplier. A fresh record holds 100 empty rows.
struct sLeaderboardData {
  static constexpr std::size_t kRows = 100;
  static constexpr const char* kNoPlayer = "No Player";

  std::array<std::string, kRows> dTopPlayersNames = FilledArray<std::string, kRows>(kNoPlayer);
  std::array<std::string, kRows> dTopPlayersLevels = FilledArray<std::string, kRows>("0");
  std::array<float, kRows> dTopPlayersCoinsPerSeconde{};
  std::array<std::string, kRows> dTopPlayersRebirths = FilledArray<std::string, kRows>("1");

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
