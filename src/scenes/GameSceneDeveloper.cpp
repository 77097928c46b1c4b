// The developer tools: the button that opens them (shown to Developers only) and their panel with the
// record editor, the inactive-account cleanup and its progress, and the leaderboard's provisioning.
#include <string>

#include "online/DeveloperGameManager.h"
#include "online/sDeletAFKplayers.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "scenes/GameSceneParts.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

constexpr Color kSoft = Color::FromBytes(200, 200, 230);

// Adds a named input field under the parent and returns a pointer to it for the caller to keep.
// The field belongs to its object, so the pointer is good only as long as that object lives.
InputField* Entry(GameObject& parent, std::string name, float x, float y, float w, float h,
                  std::string placeholder, InputField::Content content = InputField::Content::Standard) {
  auto& field = Node(parent, std::move(name), x, y, w, h).AddComponent<InputField>();
  field.placeholder = std::move(placeholder);
  field.contentType = content;
  return &field;
}

void BuildEditor(GameObject& card, DeveloperGameManager& editor) {
  Label(card, "EditorTitle", 30, 104, 600, 56, "Player record", 38, Style::Gold, Text::Align::Left, true);
  editor.inputFindPlayerName = Entry(card, "inputFindPlayerName", 30, 164, 640, 84, "Player name");
  TextButton(card, "FindPlayerButt", 690, 164, 240, 84, "Find", Style::Blue, "", 38);

  // Holds the address of one of the editor's pointers, so that the loop below can both build a
  // field and store it in the right member.
  struct Row {
    const char* caption;
    const char* name;
    InputField** field;
    InputField::Content content;
  };
  const Row rows[] = {
      {"Name", "DevName", &editor.Name, InputField::Content::Standard},
      {"Password", "DevPassword", &editor.Password, InputField::Content::Password},
      {"E-mail", "DevEmail", &editor.Email, InputField::Content::Standard},
      {"Role", "DevRole", &editor.Role, InputField::Content::Standard},
      {"Level", "DevLevel", &editor.Level, InputField::Content::Standard},
      {"EXP", "DevEXP", &editor.EXP, InputField::Content::Standard},
      {"Coins", "DevCoins", &editor.Coins, InputField::Content::Standard},
      {"Gems", "DevGems", &editor.Gems, InputField::Content::Standard},
  };
  // Rows are 68 high and 78 apart. The eight of them start at 262, 340 and so on to 808, and the
  // last ends at 876, just above the buttons at 892. A ninth would start at 886 and overlap them,
  // so adding one means moving what lies below.
  float y = 262;
  // The password row alone shows "unchanged" while empty; the other fields show no hint.
  for (const Row& row : rows) {
    Label(card, std::string(row.name) + "Caption", 30, y, 200, 68, row.caption, 32, kSoft, Text::Align::Left,
          true);
    *row.field = Entry(card, row.name, 240, y, 690, 68,
                       row.content == InputField::Content::Password ? "unchanged" : "", row.content);
    y += 78;
  }
  // Starts hidden, and the editor gets the pointer through which it can be shown.
  GameObject& save = TextButton(card, "SaveBtt", 30, 892, 440, 96, "Save record", Style::Green, "", 38);
  save.SetActive(false);
  editor.SaveBtt = &save;
  TextButton(card, "MakeLeaderBoardButt", 490, 892, 440, 96, "New leaderboard", Style::Magenta, "", 34);
}

// Fills the card below the editor, whose buttons end at 988, and hands the cleanup component the
// labels and the bar it reports through.
void BuildCleanup(GameObject& card, sDeletAFKplayers& cleanup) {
  Panel(card, "CleanupRule", 30, 1006, 900, 4, Color::FromBytes(255, 255, 255, 40), "");
  Label(card, "CleanupTitle", 30, 1018, 560, 52, "Inactive accounts", 38, Style::Gold, Text::Align::Left,
        true);
  Label(card, "CleanupHint", 30, 1068, 560, 40, "Last seen 8 or more months ago", 28, kSoft,
        Text::Align::Left);
  TextButton(card, "DeleteAFKButt", 600, 1018, 330, 88, "Delete", Style::Red, "", 36);
  cleanup.TxDate =
      &TextOf(Label(card, "TxDate", 30, 1116, 280, 52, "", 34, Color::White(), Text::Align::Left, true));
  cleanup.TxAccToDlete = &TextOf(
      Label(card, "TxAccToDlete", 320, 1116, 280, 52, "", 34, Color::White(), Text::Align::Center, true));
  cleanup.TxTotalAccDeleted = &TextOf(Label(card, "TxTotalAccDeleted", 600, 1116, 330, 52, "TOTAL: 0 Account",
                                            34, Style::Gold, Text::Align::Right, true));
  GameObject& bar = Node(card, "AccountsSlider", 30, 1176, 900, 32);
  auto& slider = bar.AddComponent<Slider>();
  // The bar only displays progress, so the user must not be able to drag it.
  slider.interactable = false;
  cleanup.AccountsSlider = &slider;
  // Lays the lines out in two columns of four. For k = 5 the label is "p6", at x = 490 and top =
  // 1218 + 1 * 46 = 1264. The layout holds up to eight lines: k = 8 would land on the place of k =
  // 4.
  for (std::size_t k = 0; k < cleanup.p.size(); ++k) {
    const float x = k < 4 ? 30 : 490, top = 1218 + static_cast<float>(k % 4) * 46;
    cleanup.p[k] =
        &TextOf(Label(card, "p" + std::to_string(k + 1), x, top, 440, 44, "", 28, kSoft, Text::Align::Left));
  }
}

}  // namespace

// The world view must exist before this runs, since the opening button is placed on it. Object
// names must match the rows in DeveloperBindings.
void BuildDeveloperTools(GameSceneParts& parts) {
  Scene& scene = *parts.scene;
  // The components sit on an object of their own, not on the panel, so hiding the panel does not
  // deactivate them.
  GameObject& tools = scene.CreateObject("DeveloperTools");
  auto& editor = tools.AddComponent<DeveloperGameManager>();
  auto& cleanup = tools.AddComponent<sDeletAFKplayers>();

  GameObject& open =
      IconButton(*parts.worldView, "DeveloperManageGameButt", 72, 200, 112, 124, "DevTools", "Tools");
  // Hidden until something shows it through the pointer given to the cleanup component on the next
  // line.
  open.SetActive(false);
  cleanup.DeveloperManageGameButt = &open;

  GameObject& root = OverlayPanel(parts, "DeveloperPanel");
  GameObject& card = Panel(root, "DeveloperCard", 60, 160, 960, 1420, Style::Card);
  Label(card, "DeveloperTitle", 30, 16, 700, 84, "Developer tools", 56, Color::White(), Text::Align::Left,
        true);
  CloseButton(card, "DeveloperPanelClose");
  BuildEditor(card, editor);
  BuildCleanup(card, cleanup);
  // Closed only after both halves are built; the DeveloperManageGameButt row opens it.
  root.SetActive(false);
}

}  // namespace hatchery::scenes
