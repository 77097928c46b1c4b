// The social-media rewards: the two links with their markers (in the store), the panel of a running
// check and the panel that hands out the reward.
#include <string>

#include "core/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickThrough.h"
#include "scenes/GameSceneParts.h"
#include "scenes/RewardsKit.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

// What differs between two links. The pointers to members let one builder fill a different pair of
// manager fields for each link, with no branch on which link it is.
struct Link {
  const char* button;
  const char* icon;
  const char* caption;
  // This and the next field have the same type, so swapping them in an initialiser still compiles
  // but makes the check and the "+3" trade places in the manager.
  GameObject* GameManager::*rewarded;
  GameObject* GameManager::*reward;
  const char* rewardedName;
  const char* rewardName;
};

// One link: its picture and name, then "+3" with a gem while unclaimed, a check once claimed.
void BuildLink(GameObject& strip, const Link& link, float x, GameManager& manager) {
  GameObject& button = Panel(strip, link.button, x, 52, 435, 112, Style::Magenta);
  button.AddComponent<Button>();
  Picture(button, std::string(link.button) + "Icon", 12, 21, 70, 70, link.icon);
  Label(button, std::string(link.button) + "Caption", 88, 6, 230, 100, link.caption, 32, Color::White(),
        Text::Align::Left, true);
  GameObject& reward = Node(button, link.rewardName, 318, 21, 110, 70);
  // Both markers lie on top of the button, so they carry ClickThrough to leave the click to it.
  reward.AddComponent<ClickThrough>();
  Label(reward, std::string(link.rewardName) + "Text", 0, 0, 56, 70, "+3", 34, Style::Gold,
        Text::Align::Right, true);
  Picture(reward, std::string(link.rewardName) + "Gem", 58, 8, 52, 52, "Gem");
  GameObject& rewarded = Picture(button, link.rewardedName, 340, 21, 70, 70, "Check");
  rewarded.AddComponent<ClickThrough>();
  // A link starts as unclaimed: "+3" shows and the check is hidden. The two overlap on the
  // button's right side, so whoever shows one has to hide the other.
  rewarded.SetActive(false);
  // The dot binds tighter than .*, so this reads as manager.*(link.reward): the link picks the
  // field and the manager supplies the object.
  manager.*link.reward = &reward;
  manager.*link.rewarded = &rewarded;
}

}  // namespace

// y is the strip's top inside the card. The store passes 1236, and with a height of 164 the strip
// ends at 1400, within the card's 1440.
void BuildSocialLinks(GameObject& card, float y, GameManager& manager) {
  GameObject& strip = Node(card, "SocialRewards", 0, y, 960, 164);
  Label(strip, "SocialCaption", 40, 0, 880, 46, "Free gems: visit us, 3 gems each", 32,
        Color::FromBytes(200, 200, 230), Text::Align::Left, true);
  // The links are 435 wide, so they span 30 to 465 and 495 to 930, with a gap of 30 between them.
  BuildLink(strip,
            {"DiscordButt", "Chat", "Community chat", &GameManager::Gems3discordRewarded,
             &GameManager::Gems3discordReward, "Gems3discordRewarded", "Gems3discordReward"},
            30, manager);
  BuildLink(strip,
            {"YouTubeButt", "Video", "Video channel", &GameManager::Gems3youtubeRewarded,
             &GameManager::Gems3youtubeReward, "Gems3youtubeRewarded", "Gems3youtubeReward"},
            495, manager);
}

void BuildSocialPanels(GameSceneParts& parts) {
  Scene& scene = *parts.scene;
  GameManager& manager = ManagerOf(scene);

  GameObject& check = PopupCard(scene, "SocialsMediaCheckingPanel", 520, "Checking your visit");
  manager.SocialsMediaCheckingPanel = check.parent();
  // Loading, invalid and true share one spot, and the manager holds all three so that it can swap
  // them. Just the loading picture is left active, which makes a running check the panel's first
  // state.
  manager.SocialsMediaCheckingLoadingIMG =
      &Picture(check, "SocialsMediaCheckingLoadingIMG", 340, 130, 160, 160, "Saving");
  manager.SocialsMediaCheckingInvalidIMG =
      &Picture(check, "SocialsMediaCheckingInvalidIMG", 340, 130, 160, 160, "Cross");
  manager.SocialsMediaCheckingTrueIMG =
      &Picture(check, "SocialsMediaCheckingTrueIMG", 340, 130, 160, 160, "Check");
  manager.SocialsMediaCheckingInvalidIMG->SetActive(false);
  manager.SocialsMediaCheckingTrueIMG->SetActive(false);
  manager.TxSocialsMediaCheckingPanel = &TextOf(Label(check, "TxSocialsMediaCheckingPanel", 40, 320, 760, 150,
                                                      "", 42, Color::White(), Text::Align::Center, true));

  GameObject& reward = PopupCard(scene, "GemsRewardPanel", 640, "Thanks for visiting!");
  manager.GemsRewardPanel = reward.parent();
  Picture(reward, "GemsRewardGem", 330, 120, 180, 180, "Gem");
  // The amount is a label apart from its caption, so new text here leaves "gems for you"
  // untouched. It starts empty and must be filled before the panel is shown.
  manager.TxGemsRewardPanel = &TextOf(
      Label(reward, "TxGemsRewardPanel", 40, 310, 760, 120, "", 96, Style::Gold, Text::Align::Center, true));
  Label(reward, "GemsRewardCaption", 40, 420, 760, 60, "gems for you", 38);
  TextButton(reward, "TakeGemsButt", 170, 490, 500, 120, "Take", Style::Green, "", 50);
}

}  // namespace hatchery::scenes
