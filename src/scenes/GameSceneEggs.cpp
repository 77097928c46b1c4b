// The egg panel: the eggs, price, pets, arrows, level panel, buy button, refusals, EXP pop-ups, boost
// and card toggles, progress slider with its next rewards, and the sleep of the last egg.
#include <array>
#include <string>

#include "data/PetSpecies.h"
#include "eggs/Boosts.h"
#include "eggs/TxAvaiable3EggsToOpen.h"
#include "eggs/sEggsBuyButt.h"
#include "pets/PetsAddCoins.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickThrough.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WorldSpace.h"
#include "scenes/ClosesAfterStart.h"
#include "scenes/EggTitle.h"
#include "scenes/FadeAway.h"
#include "scenes/FollowShown.h"
#include "scenes/GameSceneParts.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

struct Choice {
  const char* toggle;
  const char* large;
  const char* small;
  const char* count;
  const char* icon;
  const char* caption;
};

const std::array<Choice, 6> kChoices = {{
    {"Toggle3EggOpen", "BG3Eggs", "BGfirst3EggOpen", "TxAvaliableOpen3Eggs", "Boost3Eggs", "3 Eggs"},
    {"ToggleFastOpen", "BGFastOpen", "BGfirstFastOpen", "TxAvaliableFastOpenEggs", "BoostFastOpen", "Fast"},
    {"ToggleAutoOpen", "BGAutoOpen", "BGfirstAutoOpen", "TxAvaliableAutoOpenEggs", "BoostAutoOpen", "Auto"},
    {"ToggleLegendaryCard", "BGLegendaryCard", "BGfirstLegendaryCard", "TxAvaliableLegendaryCard",
     "LegendaryImage", "Legendary"},
    {"ToggleMythicCard", "BGMythicCard", "BGfirstMythicCard", "TxAvaliableMythicCard", "MythicImage",
     "Mythic"},
    {"ToggleVIPCard", "BGVIPCard", "BGfirstVIPCard", "TxAvaliableVIPCard", "VIPImage", "VIP"},
}};
const std::array<const char*, 3> kCardSprites = {"LegendaryCard", "MythicCard", "VIPCard"};
// Six columns across the card, under one another: the egg's pets and the boost tiles. Wide enough for
// "Legendary" in regular type at 28 px.
constexpr float kColumnW = 153;
constexpr float Column(int i) { return 10 + i * 157.0f; }
const std::array<const char*, 6> kRarities = {"Common", "Rare", "Epic", "Legendary", "Mythic", "VIP"};

GameObject& EggPlace(GameObject& root, std::string name, float x, float y) {
  GameObject& o = root.AddChild(std::move(name));
  o.AddComponent<WorldSpace>();
  o.transform.localPosition = {x, y, 0};
  o.transform.size = {3.1f, 3.9f};
  o.AddComponent<SpriteRenderer>().sprite = Sprite{"PlantsEgg"};
  return o;
}

// A message panel over the egg panel with a close control; hidden at start.
// A message over the egg panel with a close control; hidden at start. Returns its card.
GameObject& Notice(GameObject& overlay, const std::string& name, const std::string& title,
                   const std::string& message, Color color) {
  GameObject& card = ModalCard(overlay, name, 80, 360, 800, 520, color);
  Label(card, name + "Title", 30, 30, 660, 90, title, 50, Color::White(), Text::Align::Left, true);
  Label(card, name + "Text", 40, 140, 720, 200, message, 38);
  CloseButton(card, name + "Close");
  card.parent()->SetActive(false);
  return card;
}

constexpr Color kWarning = Color::FromBytes(110, 40, 60);

// An EXP pop-up of the reveal; two lines hold the EXP of the last eggs.
GameObject& ExpPopup(GameObject& card, std::string name, std::string labelName, float x, float y) {
  GameObject& pop = Panel(card, std::move(name), x, y, 260, 110, Color::FromBytes(90, 40, 160, 220));
  pop.AddComponent<ClickThrough>();
  pop.AddComponent<FadeAway>().rise = 30;
  Label(pop, std::move(labelName), 6, 3, 248, 104, "", 36, Style::Gold, Text::Align::Center, true);
  pop.SetActive(false);
  return pop;
}

// The card pictures start as the first egg's pets, unhatched, until the arrows copy the current egg's.
void AuthorCardPicture(Image& card, int rarity) {
  const std::string pet(PetSpecies::Names[static_cast<std::size_t>(rarity)]);
  card.sprite = Sprite{rarity == 5 ? pet + "Yellow" : pet};
  if (rarity < 5) card.color = Color{0, 0, 0, 1};
}

void BuildToggles(GameObject& card, sEggsBuyButt& shop) {
  // The tiles stay on show with their pictures and counts (the backgrounds and counts are found by
  // name every frame); the toggles over them are the boost group that a purchase hides.
  GameObject& tiles = Node(card, "BoostsTiles", 0, 900, 960, 200);
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    const Choice& c = kChoices[i];
    const float x = Column(static_cast<int>(i));
    Panel(tiles, c.large, x, 0, kColumnW, 200, Boosts::ToggleGrayColor);
    Picture(tiles, std::string(c.toggle) + "Icon", x + 26, 8, 100, 100, i < 3 ? c.icon : kCardSprites[i - 3]);
    if (i >= 3)
      AuthorCardPicture(ImageOf(Picture(tiles, c.icon, x + 48, 32, 56, 56, "")), static_cast<int>(i));
    Label(tiles, std::string(c.toggle) + "Caption", x, 108, kColumnW, 40, c.caption, 28, Style::Ink);
    Panel(tiles, c.small, x + 30, 150, kColumnW - 60, 44, Boosts::ToggleGrayColor);
    Label(tiles, c.count, x + 30, 150, kColumnW - 60, 44, "", 30, Style::Ink, Text::Align::Center, true);
  }
  GameObject& group = Node(card, "BoostsICON", 0, 900, 960, 150);
  shop.BoostsICON = &group;
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    GameObject& toggle = Node(group, kChoices[i].toggle, Column(static_cast<int>(i)), 0, kColumnW, 150);
    toggle.AddComponent<Toggle>();
    // A button on the toggle: the click calls the boosts, which set the toggle themselves.
    toggle.AddComponent<Button>();
  }
}

void BuildProgress(GameObject& card, sEggsBuyButt& shop) {
  Label(card, "EGGsSliderCaption", 30, 1110, 500, 40, "Every 25 eggs: a card", 28,
        Color::FromBytes(200, 200, 230), Text::Align::Left, true);
  GameObject& bar = Node(card, "EGGsSlider", 30, 1150, 560, 64);
  auto& slider = bar.AddComponent<Slider>();
  slider.interactable = false;
  slider.maxValue = 25;
  GameObject& label =
      Label(bar, "TxEGGsSlider", 0, 0, 560, 64, "0/25", 34, Color::White(), Text::Align::Center, true);
  shop.EGGsSlider = &slider;
  shop.TxEGGsSlider = &TextOf(label);
  Label(card, "NextPetsCaption", 610, 1110, 320, 40, "Next rewards", 28, Color::FromBytes(200, 200, 230),
        Text::Align::Left, true);
  for (int i = 0; i < 3; ++i) {
    Panel(card, "NextPetBG" + std::to_string(i), 610 + i * 108.0f, 1150, 96, 96,
          Color::FromBytes(255, 255, 255, 50));
    Picture(card, "NextPet" + std::to_string(i), 618 + i * 108.0f, 1158, 80, 80, "Unknow");
  }
}

void BuildSleep(GameObject& card, GameObject& overlay, sEggsBuyButt& shop) {
  GameObject& group = Node(card, "SleepyEggsGroup", 140, 600, 680, 90);
  Picture(group, "SleepyIcon", 0, 5, 80, 80, "Sleep");
  GameObject& time =
      Label(group, "TxSleepyEggsTime", 90, 0, 300, 90, "", 50, Color::White(), Text::Align::Left, true);
  GameObject& wake = Notice(overlay, "WakeUpPanel", "Wake the egg up?",
                            "The Zoo Egg sleeps. Wake it up now for 3 gems.", Color::FromBytes(40, 70, 110));
  TextButton(group, "WakeUpButt", 400, 5, 280, 80, "Wake up", Style::Blue, "", 34);
  TextButton(wake, "WakeUpConfirm", 200, 360, 400, 120, "3 gems", Style::Green);
  GameObject& gems =
      Notice(overlay, "NeedMoreGemsPanel", "Not enough gems", "Waking the egg up needs 3 gems.", kWarning);
  shop.SleepyEggsGroup = &group;
  shop.TxSleepyEggsTime = &TextOf(time);
  shop.WakeUpPanel = wake.parent();
  shop.NeedMoreGemsPanel = gems.parent();
  group.SetActive(false);
}

}  // namespace

void BuildEggsPanel(GameSceneParts& parts) {
  // At the origin: the egg places under it are world objects, placed by the hatch machine in world units.
  GameObject& root = OverlayPanel(parts, "EggsBuyPanel");
  parts.eggsPanel = &root;
  auto& shop = root.AddComponent<sEggsBuyButt>();
  auto& boosts = root.AddComponent<Boosts>();
  root.AddComponent<TxAvaiable3EggsToOpen>();
  GameObject& card = Panel(root, "EggsCard", 60, 160, 960, 1420, Style::Card);
  Label(card, "EggsTitle", 30, 16, 560, 84, "", 52, Color::White(), Text::Align::Left, true)
      .AddComponent<EggTitle>();
  // The egg switch writes the egg's index here; the title already names the egg, so it is not drawn.
  Label(card, "TextCurrentEgg", 590, 30, 80, 60, "", 30, Color{1, 1, 1, 0}, Text::Align::Right);
  CloseButton(card, "EggsClose");

  GameObject& left = TextButton(card, "LeftButton", 20, 220, 110, 140, "", Style::CardLight);
  Picture(left, "LeftIcon", 15, 30, 80, 80, "Left");
  GameObject& right = TextButton(card, "RightButton", 830, 220, 110, 140, "", Style::CardLight);
  Picture(right, "RightIcon", 15, 30, 80, 80, "Right");
  shop.LeftButton = &left;
  shop.RightButton = &right;

  GameObject& price = Node(card, "ObjTxEggPrice", 230, 600, 500, 90);
  Picture(price, "EggPriceCoin", 0, 5, 80, 80, "Coin");
  GameObject& priceLabel =
      Label(price, "TxEggPrice", 90, 0, 410, 90, "", 56, Style::Gold, Text::Align::Left, true);
  shop.ObjTxEggPrice = &price;
  shop.TxEggPrice = &TextOf(priceLabel);
  boosts.TxEggPrice = &TextOf(priceLabel);

  for (int r = 0; r < 6; ++r) {
    const float x = Column(r);
    Panel(card, "PetStatBG" + std::to_string(r), x, 700, kColumnW, 180,
          *PetsAddCoins::RarityColor(kRarities[r]));
    Panel(card, "PetStatInner" + std::to_string(r), x + 6, 706, kColumnW - 12, 128,
          Color::FromBytes(30, 30, 50, 230));
    GameObject& pet = Picture(card, "PetStat" + std::to_string(r), x + 16, 710, 120, 120, "Unknow");
    if (r == 5) shop.PetStats5 = &ImageOf(pet);
    Label(card, "PetStatRarity" + std::to_string(r), x, 836, kColumnW, 40, kRarities[r], 28, Style::Ink);
  }
  BuildToggles(card, shop);
  BuildProgress(card, shop);

  GameObject& buy = TextButton(card, "BuyButt", 230, 1260, 500, 140, "Buy", Style::Green, "TxBuy", 60);
  boosts.TxBuyButt = &TextOf(Child(buy, "TxBuy"));

  for (int i = 1; i <= 3; ++i) EggPlace(root, "Egg" + std::to_string(i), 0, 7);
  // Over the eggs: the level panel, the pop-ups and the messages.
  GameObject& overlay = Node(root, "EggsOverlay", 60, 160, 960, 1420);
  BuildSleep(card, overlay, shop);
  GameObject& level = Panel(overlay, "PanelReqLvL", 20, 110, 920, 580, Color::FromBytes(10, 10, 20));
  Picture(level, "ReqLvLLock", 380, 90, 160, 160, "Lock");
  Label(level, "ReqLvLCaption", 40, 280, 840, 80, "Reach level", 48, Color::White(), Text::Align::Center,
        true);
  GameObject& need =
      Label(level, "TextReqLVL", 40, 360, 840, 140, "", 110, Style::Gold, Text::Align::Center, true);
  GameObject& levelLeft = TextButton(level, "ReqLvLLeft", 0, 110, 110, 140, "", Style::CardLight);
  Picture(levelLeft, "ReqLvLLeftIcon", 15, 30, 80, 80, "Left");
  GameObject& levelRight = TextButton(level, "ReqLvLRight", 810, 110, 110, 140, "", Style::CardLight);
  Picture(levelRight, "ReqLvLRightIcon", 15, 30, 80, 80, "Right");
  level.AddComponent<FollowShown>().pairs = {{&levelLeft, &left}, {&levelRight, &right}};
  shop.PanelReqLvL = &level;
  shop.TextReqLVL = &TextOf(need);
  // The lock covers the buy button too: no purchase tests the level.
  GameObject& lockBuy = Panel(level, "ReqLvLBuyCover", 210, 1150, 500, 140, Color::FromBytes(10, 10, 20));
  Label(lockBuy, "ReqLvLBuyText", 0, 0, 500, 140, "Locked", 50, Color::FromBytes(200, 200, 230),
        Text::Align::Center, true);
  level.SetActive(false);

  // Under the middle pet, and above the two side pets of a three-egg hatch, so none covers a pet.
  GameObject& up1 = ExpPopup(overlay, "EXPup", "TxEXPup", 350, 416);
  GameObject& up2 = ExpPopup(overlay, "EXPup2", "TxEXPup2", 694, 300);
  GameObject& up3 = ExpPopup(overlay, "EXPup3", "TxEXPup3", 6, 300);
  shop.EXPup = &up1;
  shop.EXPup2 = &up2;
  shop.EXPup3 = &up3;
  shop.TxEXPup = &TextOf(Child(up1, "TxEXPup"));
  shop.TxEXPup2 = &TextOf(Child(up2, "TxEXPup2"));
  shop.TxEXPup3 = &TextOf(Child(up3, "TxEXPup3"));
  shop.PanelNoEngouchCoins = Notice(overlay, "PanelNoEngouchCoins", "Not enough coins",
                                    "Earn more coins on the income bar, then buy this egg.", kWarning)
                                 .parent();
  shop.PanelDeleteSomePets3 =
      Notice(overlay, "PanelDeleteSomePets3", "Your pets are full",
             "Delete some pets in the pets panel to make room for new ones.", kWarning)
          .parent();
  // The shop's start, its slider refresh and its one-second tick run from the scene's start.
  root.AddComponent<ClosesAfterStart>();
}

}  // namespace hatchery::scenes
