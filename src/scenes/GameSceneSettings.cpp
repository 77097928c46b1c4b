// The settings panel of the game scene and its button in the bottom bar: the player's name, the
// logout or the account creation, and the privacy links.
#include <string>

#include "online/GameSettings.h"
#include "online/PrivacyPages.h"
#include "scenes/GameSceneParts.h"
#include "scenes/PrivacyLinks.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {

void BuildSettingsPanel(GameSceneParts& parts) {
  IconButton(*parts.bottomRow2, "SettingsButt", Row2X(2), 0, kRow2Width, 120, "SettingsIcon", "Settings");

  GameObject& root = OverlayPanel(parts, "SettingsPanel");
  // The component sits on an object of its own and not on the panel, so hiding the panel's root
  // below does not switch it off.
  auto& settings = parts.scene->CreateObject("GameSettings").AddComponent<GameSettings>();
  GameObject& card = Panel(root, "SettingsCard", 60, 500, 960, 920, Style::Card);
  Label(card, "SettingsTitle", 30, 16, 600, 84, "Settings", 56, Color::White(), Text::Align::Left, true);
  CloseButton(card, "SettingsClose");

  const Color caption = Color::FromBytes(200, 200, 230);
  Label(card, "SettingsPlayerCaption", 40, 130, 880, 50, "Playing as", 34, caption, Text::Align::Center);
  settings.TextPlayerName = &TextOf(
      Label(card, "TextPlayerName", 40, 185, 880, 100, "", 64, Style::Gold, Text::Align::Center, true));
  // Log out and account creation occupy the same rectangle, so one of them at most should show at
  // a time. Neither is hidden here; the settings component holds both pointers for that choice.
  settings.LogoutButton =
      &TextButton(card, "LogoutButton", 180, 310, 600, 120, "Log out", Style::Grey, "", 44);
  settings.CreatAccountButton =
      &TextButton(card, "CreatAccountButton", 180, 310, 600, 120, "Create an account", Style::Blue, "", 44);

  Label(card, "SettingsPrivacyCaption", 40, 470, 880, 56, "Privacy pages", 34, caption, Text::Align::Center,
        true);
  for (std::size_t i = 0; i < kPrivacyLinks; ++i) {
    // The last link takes its caption from WebHostKey, so kKeys is read just for the indexes
    // before it.
    const std::string key =
        i + 1 == kPrivacyLinks ? PrivacyPages::WebHostKey() : std::string(PrivacyPages::kKeys[i]);
    // Three links to a row: i = 4 gives column 1 and row 1, so x = 40 + 296 = 336 and y = 540 +
    // 110 = 650. A width of 284 leaves a gap of 12.
    const float x = 40 + static_cast<float>(i % 3) * 296;
    const float y = 540 + static_cast<float>(i / 3) * 110;
    TextButton(card, PrivacyLinkName(i), x, y, 284, 94, key, Style::CardLight, "", 28);
  }
  root.SetActive(false);
}

}  // namespace hatchery::scenes
