// The world pictures, the world-space objects (wandering pets, the tap-streak bubble) and the
// head-up display, income bar and playing-pets bar around them.
#include <string>

#include "core/CameraScript.h"
#include "core/CoinsBar.h"
#include "core/CoinsXup.h"
#include "core/HeadUpCounters.h"
#include "core/VarCntrl.h"
#include "pets/PetsMovment.h"
#include "platform/engine/Errors.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickThrough.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WorldSpace.h"
#include "scenes/GameSceneParts.h"
#include "scenes/SceneKit.h"
#include "scenes/TierMark.h"
#include "scenes/WanderingPet.h"
#include "scenes/WorldUnits.h"

namespace hatchery::scenes {

// Shared by both builders and by the check in FollowPlayingPlaces, so pets and places stay equal
// in number. The bar sets out fifteen places to a row: a thirty-first would start at y 40 + 2 * 78
// = 196 in a bar 200 high.
constexpr int kPlayingPlaces = 30;

// Has to run before BuildWanderingPets and BuildIncomeBar, which dereference parts.world to hang
// their own objects under it.
void BuildWorld(GameSceneParts& parts) {
  Scene& scene = *parts.scene;
  // The background is a world picture that the camera fit shows across the canvas's width.
  GameObject& background = scene.CreateObject("WorldBG");
  background.AddComponent<WorldSpace>();
  // The same rectangle as WorldView below: it starts under the 140 high HudBar and ends at 140 +
  // 1110 = 1250, where IncomeBar begins, so a change to one of these numbers has to be carried to
  // the others.
  PlaceOverCanvas(background, 0, 140, 1080, 1110);
  auto& backgroundPicture = background.AddComponent<SpriteRenderer>();
  backgroundPicture.sprite = Sprite{"WorldBG0"};
  parts.worldBackground = &backgroundPicture;
  scene.CreateObject("MainCamera").AddComponent<CameraScript>().rink = &backgroundPicture;

  GameObject& view = scene.CreateObject("WorldView");
  view.transform.localPosition = {0, 140, 0};
  view.transform.size = {1080, 1110};
  parts.worldView = &view;
  parts.worldFront = &ImageOf(Panel(view, "WorldTOP", 0, 0, 1080, 1110, Color::White(), "WorldFront0"));

  GameObject& world = scene.CreateObject("World");
  world.AddComponent<WorldSpace>();
  world.AddComponent<ClickThrough>();
  world.transform.size = {0, 0};
  parts.world = &world;
}

namespace {

GameObject& WorldObject(GameObject& parent, std::string name, float x, float y, float w, float h) {
  GameObject& o = parent.AddChild(std::move(name));
  o.transform.localPosition = {x, y, 0};
  o.transform.size = {w, h};
  return o;
}

}  // namespace

void BuildWanderingPets(GameSceneParts& parts) {
  // Spots on the ground of the world picture, in world units.
  GameObject& spots = WorldObject(*parts.world, "PetSpots", 0, 0, 0, 0);
  std::vector<GameObject*> spotList;
  // Two rows of four, the second shifted sideways by 1.6 so that the spots do not line up. For i =
  // 5 the column is 1 and the row is 1: x = -5.6 + 3.7 + 1.6 = -0.3 and y = -1.6 - 1.5 = -3.1.
  for (int i = 0; i < 8; ++i) {
    const float x = -5.6f + (i % 4) * 3.7f + (i / 4) * 1.6f;
    const float y = -1.6f - (i / 4) * 1.5f;
    spotList.push_back(&WorldObject(spots, "PetSpot" + std::to_string(i), x, y, 0, 0));
  }
  GameObject& pets = WorldObject(*parts.world, "WanderingPets", 0, 0, 0, 0);
  for (int k = 0; k < kPlayingPlaces; ++k) {
    // Thirty pets share eight spots, so each further round of eight adds 0.05 to y and no two pets
    // start at the same point. Pet 17 takes spot 1 in round 2: x = -1.9 and y = -1.6 + 0.05 * 2 =
    // -1.5.
    GameObject& pet =
        WorldObject(pets, "WanderingPet" + std::to_string(k), spotList[k % 8]->transform.localPosition.x,
                    spotList[k % 8]->transform.localPosition.y + 0.05f * (k / 8), 1.5f, 1.5f);
    auto& renderer = pet.AddComponent<SpriteRenderer>();
    renderer.sortingOrder = k;
    auto& tier = WorldObject(pet, "WanderingPetTier" + std::to_string(k), 0.5f, 0.6f, 0.72f, 0.48f)
                     .AddComponent<TierMark>();
    tier.gameObject().AddComponent<SpriteRenderer>();
    tier.pet = TierMark::Pet::OnPlayingPlace;
    tier.index = k;
    // Points at the sprite member inside the pet's renderer, so the mark can see later changes of
    // the picture; the renderer has to live as long as the mark uses it.
    tier.marked = &renderer.sprite;
    auto& walk = pet.AddComponent<PetsMovment>();
    // Speeds run from 1.2 to 1.8 in five steps and waits from 1.0 to 2.2 in four, so a pair
    // repeats only after twenty pets. Pet 7 gets 1.2 + 0.15 * 2 = 1.5 and 1.0 + 0.4 * 3 = 2.2.
    walk.speed = 1.2f + 0.15f * (k % 5);
    walk.startWaitTime = 1.0f + 0.4f * (k % 4);
    walk.moveSpot = spotList;
    // Pushed in order of k, because FollowPlayingPlaces pairs pet and place by their position in
    // the two lists.
    parts.wanderingPets.push_back(&pet.AddComponent<WanderingPet>());
  }
}

// Has to run before BuildIncomeBar, which copies the parts.coinsLabel pointer set here into its
// CoinsBar; a label made later would not reach it.
void BuildHud(GameSceneParts& parts) {
  GameObject& hud = Panel(parts.scene->CreateObject("Hud"), "HudBar", 0, 0, 1080, 140, Style::Bar, "");
  // Each counter has room for six characters at its full size ("99,999"), and at least a letter's
  // width lies between the gems and the multiplier, so the two never read as one number.
  Picture(hud, "CoinsIcon", 12, 38, 64, 64, "Coin");
  GameObject& coins = Label(hud, "TextCoins", 82, 30, 220, 80, "", 44, Style::Gold, Text::Align::Left, true);
  coins.AddComponent<TextCoins>();
  parts.coinsLabel = &TextOf(coins);
  Picture(hud, "GemsIcon", 336, 40, 60, 60, "Gem");
  Label(hud, "TextReCoins", 402, 30, 178, 80, "", 44, Color::FromBytes(140, 220, 255), Text::Align::Left,
        true)
      .AddComponent<TextReCoins>();
  Label(hud, "TxRebirthsX", 622, 30, 34, 80, "x", 40, Color::White(), Text::Align::Right, true);
  Label(hud, "TextRebirths", 656, 30, 130, 80, "", 44, Color::White(), Text::Align::Left, true)
      .AddComponent<TextRebirths>();
  Picture(hud, "TrophysIcon", 790, 42, 56, 56, "Trophy");
  GameObject& trophies =
      Label(hud, "TextTrophys", 850, 30, 66, 80, "", 40, Color::White(), Text::Align::Left, true);
  trophies.AddComponent<TextTrophys>().text = &TextOf(trophies);
  GameObject& badge = Panel(hud, "LevelBadge", 920, 14, 146, 112, Style::Orange);
  Label(badge, "TxLvLCaption", 0, 2, 146, 38, "LEVEL", 30, Color::White(), Text::Align::Center, true);
  GameObject& level = Label(badge, "TxLvL", 0, 38, 146, 72, std::to_string(VarCntrl::LvL), 56, Color::White(),
                            Text::Align::Center, true);
  parts.hudLevel = &TextOf(level);
}

// Needs parts.world and parts.coinsLabel. It ties together the tap button with its filling bar,
// the price slider under it, and the streak bubble, which is a child of the world and not of the
// bar.
void BuildIncomeBar(GameSceneParts& parts) {
  GameObject& area = Node(parts.scene->CreateObject("IncomeArea"), "IncomeBar", 0, 1250, 1080, 150);
  GameObject& tap = Panel(area, "TapButton", 30, 8, 1020, 78, Color::FromBytes(20, 22, 40, 210));
  tap.AddComponent<Button>();
  GameObject& bar = Panel(tap, "CoinsBar", 8, 8, 800, 62, Style::Gold);
  bar.RequireComponent<Image>().SetFillAmount(0);  // starts empty: the first payout comes after a full fill
  auto& coinsBar = bar.AddComponent<CoinsBar>();
  Picture(tap, "TapHand", 816, 6, 66, 66, "Hand");
  Label(tap, "TapLabel", 886, 8, 126, 62, "TAP!", 38, Color::White(), Text::Align::Center, true);

  GameObject& slider = Node(area, "ReqUpPriceSlider", 30, 94, 1020, 50);
  auto& priceBar = slider.AddComponent<Slider>();
  priceBar.interactable = false;
  // The range is set before the value, so the next level's price is already the maximum when
  // SetValue runs.
  priceBar.maxValue = VarCntrl::NextLvLprice;
  priceBar.SetValue(VarCntrl::Coins);
  parts.hudPriceSlider = &priceBar;
  GameObject& need =
      Label(slider, "TxReqCoinsToLvLup", 0, 0, 1020, 50, "", 32, Color::White(), Text::Align::Center, true);
  coinsBar.ReqUpPriceSlider = &priceBar;
  coinsBar.TxReqCoinsToLvLup = &TextOf(need);
  parts.hudPriceText = &TextOf(need);
  parts.hudCoinsBar = &coinsBar;
  coinsBar.oTextCoins = parts.coinsLabel;

  // The streak bubble lives in the world, where the tap moves it to the pointer.
  GameObject& bubble = WorldObject(*parts.world, "CoinsXup", 0, -2.0f, 2.6f, 1.3f);
  bubble.AddComponent<ClickThrough>();
  auto& bubbleImage = bubble.AddComponent<Image>();
  bubbleImage.sprite = Sprite{"Rounded"};
  bubbleImage.color = Color::FromBytes(255, 120, 40, 235);
  bubbleImage.preserveAspect = false;
  GameObject& bubbleText = WorldObject(bubble, "TxMultCoinsCounter", 0, 0, 2.6f, 1.3f);
  auto& bubbleLabel = bubbleText.AddComponent<Text>();
  bubbleLabel.fontSize = 52;
  bubbleLabel.bold = true;
  auto& streak = bubble.AddComponent<CoinsXup>();
  streak.txMultCoinsCounter = &bubbleLabel;
  bubble.SetActive(false);  // the first tap shows it

  // One tap: fill the bar, show the bubble (it hides itself when the streak ends), count the tap.
}

void BuildPlayingPetsBar(GameSceneParts& parts) {
  GameObject& bar = Panel(parts.scene->CreateObject("PlayingPets"), "PlayingPetsBar", 0, 1400, 1080, 200,
                          Color::FromBytes(34, 38, 66, 240), "");
  Label(bar, "PlayingPetsTitle", 16, 2, 500, 36, "Playing pets", 28, Color::FromBytes(200, 200, 230),
        Text::Align::Left, true);
  for (int k = 0; k < kPlayingPlaces; ++k) {
    // Fifteen columns and two rows. Place 17 is column 2 of row 1: x = 12 + 2 * 70.4 = 152.8 and y
    // = 40 + 78 = 118. The last column ends at 12 + 14 * 70.4 + 66 = 1063.6, inside the 1080 wide
    // bar.
    const float x = 12 + (k % 15) * 70.4f, y = 40 + (k / 15) * 78.0f;
    Panel(bar, "PetPlace" + std::to_string(k), x, y, 66, 72, Color::FromBytes(255, 255, 255, 30));
    Image& place = ImageOf(Picture(bar, "PetPlaying" + std::to_string(k), x + 3, y + 5, 60, 60, "Unknow"));
    parts.playingPlaces.push_back(&place);
    MarkTier(bar, "PetPlayingTier" + std::to_string(k), x + 33, y + 2, 33, TierMark::Pet::OnPlayingPlace, k,
             place.sprite);
  }
}

// Each wandering pet wears the picture of its playing place.
void FollowPlayingPlaces(GameSceneParts& parts) {
  constexpr auto kPlaces = static_cast<std::size_t>(kPlayingPlaces);
  // Both builders have to run first, once each. Without the bar the message reads 30 pets, 0
  // places; without this check the loop could index past the end of the shorter list.
  if (parts.wanderingPets.size() != kPlaces || parts.playingPlaces.size() != kPlaces)
    throw MissingObjectError("WanderingPet/PetPlaying (" + std::to_string(parts.wanderingPets.size()) +
                             " pets, " + std::to_string(parts.playingPlaces.size()) + " places)");
  for (std::size_t k = 0; k < kPlaces; ++k) {
    WanderingPet& follow = *parts.wanderingPets[k];
    follow.place = parts.playingPlaces[k];
    follow.emptySprite = "Unknow";
    follow.otherEmptySprite = "EmptySVGimage";
  }
}

}  // namespace hatchery::scenes
