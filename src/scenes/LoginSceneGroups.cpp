// The groups of "LoginScene": each a card in the same place under the title; the privacy links
// below the card.
#include <string>

#include "online/PrivacyPages.h"
#include "online/sLoginPanel.h"
#include "platform/ui/InputField.h"
#include "scenes/LoginSceneParts.h"
#include "scenes/PrivacyLinks.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

// The card is centred: 60 + 960 + 60 = 1080, the canvas width. Rows start 40 inside it, so kInner
// is 960 - 2 * 40 = 880.
constexpr float kCardX = 60;
constexpr float kCardY = 340;
constexpr float kCardW = 960;
constexpr float kInner = 880;  // the width of a row inside the card
constexpr Color kHint = Color::FromBytes(200, 200, 230);
constexpr Color kMessageRed = Color::FromBytes(255, 110, 110);  // the red of the messages, light on the card

// The name is used twice, for the card and, with Title added, for its label, so it is not moved.
// The card starts hidden: a builder only prepares a group, and showing it is a separate step.
GameObject& Card(LoginSceneParts& parts, std::string name, float height, const std::string& title) {
  GameObject& card = Panel(*parts.root, name, kCardX, kCardY, kCardW, height, Style::Card);
  Label(card, name + "Title", 40, 24, kInner, 80, title, 52, Color::White(), Text::Align::Center, true);
  card.SetActive(false);
  return card;
}

// A red message under an entry.
Text& Message(GameObject& card, std::string name, float y) {
  // The label is empty at first but its 52 high row is reserved, so the layout does not move when
  // a message appears.
  return TextOf(
      Label(card, std::move(name), 40, y, kInner, 52, "", 32, kMessageRed, Text::Align::Left, true));
}

// A plain text button that leads to another group.
GameObject& Link(GameObject& card, std::string name, float y, std::string text) {
  return TextButton(card, std::move(name), 40, y, kInner, 80, std::move(text), Style::CardLight, "", 36);
}

}  // namespace

// Stacks each entry above its message: the e-mail row ends at 124 + 100 = 224, its message takes
// 228 to 280, and the next entry starts at 286. The names given here are the ones the bindings
// look up, so renaming an entry only here makes WireInputs throw. The guest button and the link
// get no pointer in the panel; their rows find them by name.
void BuildRegisterGroup(LoginSceneParts& parts) {
  sLoginPanel& panel = *parts.panel;
  GameObject& card = Card(parts, "RegisterGroup", 1130, "Create your account");
  panel.RegisterGroup = &card;
  // Three entries make one row with gaps of 12: 40 + 400 + 12 = 452, 452 + 260 + 12 = 724, and 724
  // + 196 = 920, the right edge of the full-width entries.
  panel.InputRegEmail = &Entry(card, "InputRegEmail", 40, 124, 400, "e-mail");
  panel.InputRegEmailSite = &Entry(card, "InputRegEmailSite", 452, 124, 260, "@site");
  panel.InputRegEmailDomain = &Entry(card, "InputRegEmailDomain", 724, 124, 196, ".com");
  panel.msgRegEmail = &Message(card, "msgRegEmail", 228);
  panel.InputRegUsername = &Entry(card, "InputRegUsername", 40, 286, kInner, "User name");
  panel.msgRegUsername = &Message(card, "msgRegUsername", 390);
  panel.InputRegPassword = &Entry(card, "InputRegPassword", 40, 448, kInner, "Password", true);
  panel.InputRegRetypePassword =
      &Entry(card, "InputRegRetypePassword", 40, 562, kInner, "Retype password", true);
  panel.msgRegRetypePassword = &Message(card, "msgRegRetypePassword", 666);
  panel.RegisterButt =
      &TextButton(card, "RegisterButt", 40, 730, kInner, 120, "Register", Style::Green, "", 50);
  TextButton(card, "GuestButton", 40, 866, kInner, 110, "Play as Guest", Style::Magenta, "", 46);
  Link(card, "RegToLoginButton", 990, "I have an account: Log in");
}

void BuildLoginGroup(LoginSceneParts& parts) {
  sLoginPanel& panel = *parts.panel;
  GameObject& card = Card(parts, "LoginGroup", 740, "Log in");
  panel.LoginGroup = &card;
  panel.InputLogUsername = &Entry(card, "InputLogUsername", 40, 130, kInner, "User name");
  panel.msgLogUsername = &Message(card, "msgLogUsername", 234);
  panel.InputLogPassword = &Entry(card, "InputLogPassword", 40, 296, kInner, "Password", true);
  panel.msgLogPassword = &Message(card, "msgLogPassword", 400);
  panel.LoginButt = &TextButton(card, "LoginButt", 40, 470, kInner, 120, "Log in", Style::Green, "", 50);
  Link(card, "LogToRegisterButton", 620, "New here? Create an account");
}

void BuildPlayGroup(LoginSceneParts& parts) {
  sLoginPanel& panel = *parts.panel;
  GameObject& card = Panel(*parts.root, "PlayGroup", kCardX, kCardY, kCardW, 640, Style::Card);
  card.SetActive(false);
  panel.PlayGroup = &card;
  Label(card, "PlayingAs", 40, 40, kInner, 60, "Playing as", 38, kHint);
  panel.TextPlayerName = &TextOf(
      Label(card, "TextPlayerName", 40, 110, kInner, 120, "", 72, Style::Gold, Text::Align::Center, true));
  panel.UserPlayButton =
      &TextButton(card, "UserPlayButton", 140, 270, 680, 160, "Play", Style::Green, "", 64);
  // Has the same rectangle as UserPlayButton, so which of the two is seen depends on their active
  // flags; the panel holds a pointer to each.
  panel.GuestPlayButton =
      &TextButton(card, "GuestPlayButton", 140, 270, 680, 160, "Play", Style::Green, "", 64);
  panel.LogOutButton = &TextButton(card, "LogOutButton", 140, 470, 680, 110, "Log out", Style::Grey, "", 42);
  panel.CreatAccountButton =
      &TextButton(card, "CreatAccountButton", 140, 470, 680, 110, "Create an account", Style::Blue, "", 42);
  // It shares its place with the log-out button, which is therefore the one seen there until the
  // flags change.
  panel.CreatAccountButton->SetActive(false);
}

void BuildPrivacyGroup(LoginSceneParts& parts) {
  GameObject& group = Node(*parts.root, "PrivacyPolicyAndTermsOfUseGroup", 0, 1490, 1080, 360);
  group.SetActive(false);
  parts.panel->PrivacyPolicyAndTermsOfUseGroup = &group;
  Label(group, "PrivacyCaption", 60, 0, 960, 56, "Privacy pages of the services the game uses:", 30, kHint);
  for (std::size_t i = 0; i < kPrivacyLinks; ++i) {
    // The last link has no entry in kKeys, so its caption comes from WebHostKey; the conditional
    // evaluates only the chosen side and so never indexes past the end.
    const bool webHost = i + 1 == kPrivacyLinks;
    const std::string key = webHost ? PrivacyPages::WebHostKey() : std::string(PrivacyPages::kKeys[i]);
    // Three columns. For i = 4, x = 60 + 324 = 384 and y = 64 + 92 = 156. The integer division has
    // to happen before the cast, or the links of one row would step downwards.
    const float x = 60 + static_cast<float>(i % 3) * 324;
    const float y = 64 + static_cast<float>(i / 3) * 92;
    TextButton(group, PrivacyLinkName(i), x, y, 312, 80, key, Style::CardLight, "", 28);
  }
}

}  // namespace hatchery::scenes
