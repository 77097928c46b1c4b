#pragma once
#include <string>
#include <vector>

namespace hatchery {

// The leaderboard record, as stored at LeaderBoardCPR.json: 100 rows as four parallel arrays, row 0
// the top. Levels and multipliers are decimal integer texts, coin rates are without the multiplier.
// Made as a snapshot of the leaderboard's mirror arrays, taken when the record is made; the JSON
// text is written when the record is sent, so a record made right before sending carries the mirror
// as it then stands.
class sLeaderboardData {
 public:
  std::vector<std::string> dTopPlayersNames;
  std::vector<std::string> dTopPlayersLevels;
  std::vector<float> dTopPlayersCoinsPerSeconde;
  std::vector<std::string> dTopPlayersRebirths;

  sLeaderboardData();  // the mirror as it stands

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("dTopPlayersNames", self.dTopPlayersNames);
    field("dTopPlayersLevels", self.dTopPlayersLevels);
    field("dTopPlayersCoinsPerSeconde", self.dTopPlayersCoinsPerSeconde);
    field("dTopPlayersRebirths", self.dTopPlayersRebirths);
  }

 protected:
  struct Unfilled {};
  explicit sLeaderboardData(Unfilled) {}
};

// The same record as it is read from the database: an array the text lacks stays empty (rather than
// taking the mirror's rows), so the copy sees that it is missing.
struct sLeaderboardReply : sLeaderboardData {
  sLeaderboardReply() : sLeaderboardData(Unfilled{}) {}
};

}  // namespace hatchery
