// The scratch panel: the period's countdown, the scratches left and cells opened, the board of 16
// covered cells, the scratch button, the Mythic prize with its collect button, and the reset panel.
#include <array>
#include <string>

#include "data/EggCatalogue.h"
#include "platform/ui/Button.h"
#include "rewards/ObjReward.h"
#include "rewards/RewardHider.h"
#include "rewards/ScratchColours.h"
#include "rewards/sScratchPanel.h"
#include "rewards/setLegendaryWhitOrBlack.h"
#include "scenes/GameSceneParts.h"
#include "scenes/LeaveScratchMode.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

constexpr float kCell = 170;
constexpr float kGap = 20;
const Color kCaption = Color::FromBytes(200, 200, 230);
const Color kCover = Color::FromBytes(200, 200, 214);

Sprite PetOf(int egg, int rarity) { return Sprite{std::string(EggCatalogue::Species(egg, rarity))}; }

// The buttons that show their state in the bright scratch colours carry dark labels.
GameObject& StateButton(GameObject& parent, std::string name, std::string labelName, float x, float y,
                        float w, float h, std::string text, float size) {
  GameObject& o = TextButton(parent, std::move(name), x, y, w, h, std::move(text), ScratchColours::Gray,
                             std::move(labelName), size);
  TextOf(*o.children().front()).color = Style::Ink;
  return o;
}

void SetSprites(ObjReward& board) {
  board.Eggs3Open = Sprite{"Boost3Eggs"};
  board.FastOpen = Sprite{"BoostFastOpen"};
  board.AutoOpen = Sprite{"BoostAutoOpen"};
  board.Gems = Sprite{"Gem"};
  const std::array<Sprite*, 10> legendary = {&board.LegPet1, &board.LegPet2, &board.LegPet3, &board.LegPet4,
                                             &board.LegPet5, &board.LegPet6, &board.LegPet7, &board.LegPet8,
                                             &board.LegPet9, &board.LegPet10};
  for (int egg = 0; egg < EggCatalogue::kEggs; ++egg)
    *legendary[static_cast<std::size_t>(egg)] = PetOf(egg, 3);
}

// One cell: its picture and quantity label under a cover, which is what a click scratches.
RewardHider& BuildCell(GameObject& board, ObjReward& rewards, int i) {
  const std::string n = std::to_string(i);
  GameObject& cell = Panel(board, "RewardCell" + n, (i % 4) * (kCell + kGap), (i / 4) * (kCell + kGap), kCell,
                           kCell, Style::CardLight);
  GameObject& picture = Picture(cell, "RewardSlot" + n, 22, 10, 126, 126, "Gift");
  picture.AddComponent<setLegendaryWhitOrBlack>().ID = i;
  GameObject& quantity =
      Label(cell, "RewardText" + n, 60, 116, 102, 52, "", 40, Color::White(), Text::Align::Right, true);
  GameObject& cover = Panel(cell, "RewardHider" + n, 0, 0, kCell, kCell, kCover);
  cover.AddComponent<Button>();
  Label(cover, "RewardHiderMark" + n, 0, 0, kCell, kCell, "?", 96, Style::Ink, Text::Align::Center, true);
  const auto at = static_cast<std::size_t>(i);
  rewards.RewardSlots[at] = &ImageOf(picture);
  rewards.RewardsTexts[at] = &TextOf(quantity);
  rewards.RewardHiders[at] = &cover;
  auto& hider = cover.AddComponent<RewardHider>();
  hider.id = i;
  return hider;
}

// The prize panel and, beside it, the collect button: each shows its state in green or gray.
void BuildPrize(GameObject& card, sScratchPanel& panel) {
  GameObject& prize = Panel(card, "MythicPetRewardPanel", 30, 1200, 620, 200, ScratchColours::Gray);
  GameObject& picture = Picture(prize, "MythixPetReward", 20, 20, 160, 160, "", ScratchColours::Black);
  ImageOf(picture).sprite = PetOf(0, 4);
  Label(prize, "MythicPrizeTitle", 196, 22, 410, 56, "Full card prize", 36, Style::Ink, Text::Align::Left,
        true);
  Label(prize, "MythicPrizeText", 196, 78, 410, 50, "a Mythic card", 32, Style::Ink, Text::Align::Left);
  Label(prize, "Tx20Gem", 196, 132, 130, 52, "+0", 38, Style::Ink, Text::Align::Left, true);
  Label(prize, "Tx20GemCaption", 326, 132, 280, 52, "new cells", 30, Style::Ink, Text::Align::Left);
  GameObject& collect =
      StateButton(card, "ButtReward0to16", "ButtReward0to16Label", 670, 1245, 260, 110, "Collect", 42);
  panel.MythicPetRewardPanel = &ImageOf(prize);
  panel.MythixPetReward = &ImageOf(picture);
  panel.Tx20Gem = &TextOf(Child(prize, "Tx20Gem"));
  panel.ButtReward0to16 = &ImageOf(collect);
}

// Shown over the board once the period has ended; the card is collected before it is reset.
void BuildResetPanel(GameObject& card, sScratchPanel& panel) {
  // An opaque backdrop in the card's colour hides the board; the message box stands on it.
  GameObject& reset = Panel(card, "ScratchResetPanel", 30, 296, 900, 760, Color::FromBytes(28, 30, 52), "");
  GameObject& box = Panel(reset, "ScratchResetBox", 70, 10, 760, 740, Style::CardLight);
  Picture(box, "ScratchResetIcon", 290, 50, 180, 180, "ScratchIcon");
  Label(box, "ScratchResetTitle", 30, 250, 700, 80, "Time is up!", 56, Style::Gold, Text::Align::Center,
        true);
  Label(box, "ScratchResetText", 50, 350, 660, 160,
        "This card's six hours are over. Collect what you scratched, then start a new card.", 36);
  GameObject& button =
      StateButton(box, "ButtResetRewards", "ButtResetRewardsLabel", 180, 560, 400, 130, "New Card", 46);
  panel.ResetPanel = &reset;
  panel.ButtResetRewards = &ImageOf(button);
  reset.SetActive(false);
}

// The title, the close control, the countdown strip and the counts strip.
void BuildHeader(GameObject& card, sScratchPanel& panel) {
  Label(card, "ScratchTitle", 30, 16, 600, 84, "Scratch Card", 56, Color::White(), Text::Align::Left, true);
  CloseButton(card, "ScratchClose");
  GameObject& time = Panel(card, "ScratchTimeBG", 30, 112, 900, 84, Style::CardLight);
  Label(time, "ScratchTimeCaption", 24, 0, 420, 84, "New card in", 36, kCaption, Text::Align::Left, true);
  GameObject& countdown = Label(time, "TxScratchTimeCountDown", 440, 0, 436, 84, "Loading...", 50,
                                Style::Gold, Text::Align::Right, true);
  GameObject& counts = Panel(card, "ScratchCountsBG", 30, 206, 900, 84, Style::CardLight);
  Label(counts, "ScratchesLeftCaption", 24, 0, 260, 84, "Scratches", 36, kCaption, Text::Align::Left, true);
  GameObject& left = Label(counts, "TxAvailableScratches", 284, 0, 150, 84, "0", 46, Color::White(),
                           Text::Align::Left, true);
  Label(counts, "ScratchOpenedCaption", 470, 0, 220, 84, "Opened", 36, kCaption, Text::Align::Left, true);
  GameObject& opened =
      Label(counts, "TxReward0to16", 690, 0, 186, 84, "0/16", 46, Color::White(), Text::Align::Right, true);
  panel.TxScratchTimeCountDown = &TextOf(countdown);
  panel.TxReward0to16 = &TextOf(opened);
  panel.TxAvailableScratches = &TextOf(left);
}

// The board, its cells and the panel name one collect button, one prize panel and one set of labels.
void ShareReferences(ObjReward& rewards, const std::array<RewardHider*, 17>& hiders,
                     const sScratchPanel& panel, Image& scratchButton, Text& scratchLabel) {
  rewards.ButtReward0to16 = panel.ButtReward0to16;
  rewards.ButtResetRewards = panel.ButtResetRewards;
  rewards.TxScratches = &scratchLabel;
  rewards.TxReward0to16 = panel.TxReward0to16;
  rewards.RewardHider = hiders[0];
  rewards.MythicPetRewardPanel = panel.MythicPetRewardPanel;
  for (RewardHider* hider : hiders) {
    hider->ScartchButt = &scratchButton;
    hider->Scratches0to16Butt = panel.ButtReward0to16;
    hider->MythicPetRewardPanel = panel.MythicPetRewardPanel;
    hider->AvailableScratches = panel.TxAvailableScratches;
    hider->Scratches0to16 = panel.TxReward0to16;
    hider->GemsRewardScratch = panel.Tx20Gem;
  }
}

}  // namespace

void BuildScratchPanel(GameSceneParts& parts) {
  GameObject& root = OverlayPanel(parts, "ScratchPanel");
  parts.scratchPanel = &root;
  auto& panel = root.AddComponent<sScratchPanel>();
  GameObject& card = Panel(root, "ScratchCard", 60, 160, 960, 1420, Style::Card);
  BuildHeader(card, panel);

  // The board carries the controller, id -1, beside the board's own component.
  GameObject& board = Node(card, "RewardBoard", 110, 306, 4 * kCell + 3 * kGap, 4 * kCell + 3 * kGap);
  auto& rewards = board.AddComponent<ObjReward>();
  std::array<RewardHider*, 17> hiders{&board.AddComponent<RewardHider>()};
  for (int i = 0; i < 16; ++i) hiders[static_cast<std::size_t>(i) + 1] = &BuildCell(board, rewards, i);
  SetSprites(rewards);

  // The scratch button; the room at its right is the rewarded videos'.
  GameObject& scratch = TextButton(card, "ScratchButt", 30, 1066, 560, 116, "Scratch!",
                                   ScratchColours::Yellow, "TxScratchButt", 36);
  Text& scratchLabel = TextOf(Child(scratch, "TxScratchButt"));
  scratchLabel.color = Style::Ink;

  BuildPrize(card, panel);
  BuildResetPanel(card, panel);
  parts.scratchResetPanel = panel.ResetPanel;
  for (int egg = 0; egg < EggCatalogue::kEggs; ++egg)
    panel.MythicPets[static_cast<std::size_t>(egg)] = PetOf(egg, 4);
  ShareReferences(rewards, hiders, panel, ImageOf(scratch), scratchLabel);
  root.AddComponent<LeaveScratchMode>().scratchButtonLabel = &scratchLabel;
  root.SetActive(false);
}

}  // namespace hatchery::scenes
