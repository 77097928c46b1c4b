// The leaderboard: its button in the bottom bar, the panel with the 100 rows in a scrolling list, the
// current-player panel and the refresh button with its cool-down.
#include <string>
#include <tuple>

#include "online/sLeaderboardManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "scenes/GameSceneParts.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

// Builds the leaderboard's objects once and hands one sLeaderboardManager raw pointers to the
// texts and pictures that change. BuildLeaderboard makes the manager and the card first, because
// the three helpers each hang their objects on that card and store pointers in that manager. Texts
// that change start empty; captions and rank numbers are written here. The panel is hidden as the
// last step.
constexpr float kRowHeight = 96;
constexpr Color kSoft = Color::FromBytes(200, 200, 230);

// The columns of a row and of the heading: rank, name, level, rate.
struct Column {
  // Measured from the left edge of a row. The heading and the list both start at x 20 on the card
  // and are 920 wide, so one set of columns lines up in both.
  float x, w;
  Text::Align align;
};
// The name takes what the others leave: names may be long.
constexpr Column kRank{10, 80, Text::Align::Center};
// Runs from 100 to 580, exactly where the level column starts, so a wider name column means moving
// the level. The rate column ends at 910 of the row's 920.
constexpr Column kName{100, 480, Text::Align::Left};
constexpr Column kLevel{580, 100, Text::Align::Center};
constexpr Column kRate{685, 225, Text::Align::Right};

GameObject& Cell(GameObject& row, const std::string& name, const Column& c, std::string text, Color color,
                 bool bold = false) {
  return Label(row, name, c.x, 0, c.w, kRowHeight, std::move(text), 36, color, c.align, bold);
}

// The index k ties a row to the manager: row k's three texts go to element k of the three arrays,
// so all of them must hold at least kRows elements.
void BuildRows(GameObject& card, sLeaderboardManager& board) {
  GameObject& heading = Node(card, "LeaderboardHeading", 20, 150, 920, 56);
  for (auto [name, column, text] :
       {std::tuple{"HeadingRank", kRank, "#"}, std::tuple{"HeadingName", kName, "Player"},
        std::tuple{"HeadingLevel", kLevel, "Level"}, std::tuple{"HeadingRate", kRate, "Coins/s"}})
    Label(heading, name, column.x, 0, column.w, 56, text, 32, kSoft, column.align, true);

  GameObject& list = Panel(card, "LeaderboardList", 20, 210, 920, 1190, Color::FromBytes(10, 12, 26, 160));
  list.AddComponent<ScrollView>();
  for (int k = 0; k < sLeaderboardManager::kRows; ++k) {
    const std::string n = std::to_string(k);
    const auto i = static_cast<std::size_t>(k);
    const Color shade = k % 2 == 0 ? Color::FromBytes(255, 255, 255, 18) : Color::FromBytes(255, 255, 255, 6);
    // Rows are stacked without gaps: row 12 starts at 12 * 96 = 1152 and ends at 1248, past the
    // list's height of 1190, so from there on scrolling is needed.
    GameObject& row = Panel(list, "LeaderboardRow" + n, 0, k * kRowHeight, 920, kRowHeight, shade, "");
    // The rank belongs to the place and not to the player, so it is written once and no pointer is
    // kept. Row 0 reads "1" in gold, row 3 reads "4" in the soft colour.
    Cell(row, "TopRank" + n, kRank, std::to_string(k + 1), k < 3 ? Style::Gold : kSoft, true);
    board.txTopPlayersNames[i] = &TextOf(Cell(row, "txTopPlayersNames" + n, kName, "", Color::White()));
    board.txTopPlayersLevels[i] = &TextOf(Cell(row, "txTopPlayersLevels" + n, kLevel, "", Color::White()));
    board.txTopPlayersCoinsPerSeconde[i] =
        &TextOf(Cell(row, "txTopPlayersCoinsPerSeconde" + n, kRate, "", Style::Gold, true));
  }
}

// Over the end of the list: it shows only while the player is being placed.
void BuildCurrentPlayer(GameObject& card, sLeaderboardManager& board) {
  // Covers y 1220 to 1400 on the card, the last 180 units of the list, which also ends at 210 +
  // 1190 = 1400.
  GameObject& panel = Panel(card, "CurrentPlayerPanel", 20, 1220, 920, 180, Style::CardLight);
  Label(panel, "CurrentPlayerCaption", 24, 12, 600, 50, "You, not yet in the top 100", 32, kSoft,
        Text::Align::Left, true);
  board.txTopPlayerNameCurrentPlayer = &TextOf(Label(panel, "txTopPlayerNameCurrentPlayer", 24, 70, 480, 90,
                                                     "", 44, Color::White(), Text::Align::Left, true));
  board.txTopPlayerLevelCurrentPlayer = &TextOf(Label(panel, "txTopPlayerLevelCurrentPlayer", 520, 70, 130,
                                                      90, "", 44, Color::White(), Text::Align::Center));
  board.txTopPlayerCoinsPerSecondeCurrentPlayer =
      &TextOf(Label(panel, "txTopPlayerCoinsPerSecondeCurrentPlayer", 650, 70, 250, 90, "", 44, Style::Gold,
                    Text::Align::Right, true));
  board.CurrentPlayerPanel = &panel;
  panel.SetActive(false);
}

// The refresh button: its picture while a refresh can be made, else the seconds left.
void BuildRefreshButton(GameObject& card, sLeaderboardManager& board) {
  GameObject& button = Panel(card, "RefreshButt", 560, 16, 276, 88, Style::Blue);
  button.AddComponent<Button>();
  Label(button, "RefreshCaption", 12, 0, 170, 88, "Refresh", 36, Color::White(), Text::Align::Left, true);
  GameObject& image = Picture(button, "RefreshImage", 192, 12, 64, 64, "Refresh");
  // Shares its centre with the picture: 176 + 96 / 2 and 192 + 64 / 2 are both 224. The two would
  // overlap if shown together, so the text starts empty.
  GameObject& time =
      Label(button, "TxRefreshTime", 176, 0, 96, 88, "", 38, Style::Gold, Text::Align::Center, true);
  board.RefreshImage = &image;
  board.TxRefreshTime = &TextOf(time);
}

}  // namespace

// Needs parts.bottomRow2, which BuildBottomBar sets; it is dereferenced at once.
void BuildLeaderboard(GameSceneParts& parts) {
  IconButton(*parts.bottomRow2, "BoardButt", 540, 0, 160, 120, "BoardIcon", "Board");

  // The manager sits on a scene object of its own, outside the panel, so hiding the panel root
  // below does not deactivate the manager's object.
  auto& board = parts.scene->CreateObject("LeaderboardManager").AddComponent<sLeaderboardManager>();
  GameObject& root = OverlayPanel(parts, "LeaderBoardPanel");
  GameObject& card = Panel(root, "LeaderBoardCard", 60, 160, 960, 1420, Style::Card);
  Label(card, "LeaderBoardTitle", 30, 16, 520, 84, "Leaderboard", 56, Color::White(), Text::Align::Left,
        true);
  Label(card, "LeaderBoardSubtitle", 30, 96, 900, 50, "The top 100 by coins per second", 30, kSoft,
        Text::Align::Left);
  CloseButton(card, "LeaderBoardClose");
  BuildRefreshButton(card, board);
  BuildRows(card, board);
  BuildCurrentPlayer(card, board);
  root.SetActive(false);
}

}  // namespace hatchery::scenes
