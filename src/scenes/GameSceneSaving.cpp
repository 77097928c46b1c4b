// The save button in the bottom bar, the offline earnings panel, the boost reward panel and the saving
// component.
#include <string>

#include "core/GameManager.h"
#include "online/SavingData.h"
#include "platform/engine/Errors.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickThrough.h"
#include "scenes/GameSceneParts.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

constexpr Color kShade = Color::FromBytes(8, 8, 20, 170);

GameManager& Manager(Scene& scene) {
  GameObject* object = scene.FindIncludingInactive("GameManager");
  if (!object) throw MissingObjectError("GameManager");
  return object->RequireComponent<GameManager>();
}

// The save button, laid out as the bar's other icon buttons: the idle and the saving picture in one
// place, the success text over the caption.
void BuildSaveButton(GameObject& row, GameManager& gm) {
  constexpr float w = kRow2Width, h = 120, pic = h * 0.58f;
  GameObject& button = Panel(row, "SaveButt", Row2X(3), 0, w, h, Style::CardLight);
  button.AddComponent<Button>();
  GameObject& idle = Picture(button, "NormalSaveIMG", (w - pic) / 2, 6, pic, pic, "Save");
  GameObject& saving = Picture(button, "InSaveIMG", (w - pic) / 2, 6, pic, pic, "Saving");
  saving.SetActive(false);
  Label(button, "SaveButtCaption", 4, h * 0.64f, w - 8, h * 0.34f, "Save", 30, Color::White(),
        Text::Align::Center, true);
  // As wide as the caption nearly: the button narrows as the row takes more buttons.
  GameObject& done = Panel(button, "TEXTSuccSAVE", 12, h * 0.62f, w - 24, h * 0.36f, Style::Green);
  done.AddComponent<ClickThrough>();
  Label(done, "TEXTSuccSAVELabel", 0, 0, w - 24, h * 0.36f, "Saved!", 30, Color::White(), Text::Align::Center,
        true);
  done.SetActive(false);
  gm.NormalSaveIMG = &idle;
  gm.InSaveIMG = &saving;
  gm.TEXTSuccSAVE = &done;
}

// A small card over everything with a picture and a title, on a shade that keeps clicks from the world
// under it; hidden at start. The card is what the caller fills.
GameObject& Modal(Scene& scene, const std::string& name, const std::string& icon, std::string title,
                  GameObject*& card) {
  GameObject& root = scene.CreateObject(name);
  root.transform.size = {1080, 1920};
  Panel(root, name + "Shade", 0, 0, 1080, 1920, kShade, "");
  card = &Panel(root, name + "Card", 120, 620, 840, 640, Style::Card);
  Picture(*card, name + "Icon", 350, 40, 140, 140, icon);
  Label(*card, name + "Title", 20, 190, 800, 80, std::move(title), 56, Color::White(), Text::Align::Center,
        true);
  root.SetActive(false);
  return root;
}

void BuildOfflinePanel(Scene& scene, GameManager& gm) {
  GameObject* card = nullptr;
  GameObject& panel = Modal(scene, "OfflineTimePanel", "Sleep", "Welcome back!", card);
  Label(*card, "OfflineText", 20, 280, 800, 60, "Your pets earned while you were away", 36,
        Color::FromBytes(200, 200, 230));
  Picture(*card, "OfflineCoinsIcon", 220, 360, 90, 90, "Coin");
  GameObject& amount =
      Label(*card, "TxOfflineCoins", 324, 360, 480, 90, "0", 64, Style::Gold, Text::Align::Left, true);
  // The doubled-coins offer's control stands at its left.
  TextButton(*card, "CollectOfflineButt", 440, 490, 340, 120, "Collect", Style::Green);
  gm.OfflineTimePanel = &panel;
  gm.TxOfflineCoins = &TextOf(amount);
}

void BuildRewardPanel(Scene& scene, GameManager& gm) {
  GameObject* card = nullptr;
  GameObject& panel = Modal(scene, "RewardPanel", "Gift", "Boost reward", card);
  const char* boosts[3][2] = {{"Boost3Eggs", "3 Eggs"}, {"BoostFastOpen", "Fast"}, {"BoostAutoOpen", "Auto"}};
  for (int i = 0; i < 3; ++i) {
    const float x = 90 + i * 230.0f;
    const std::string n = std::to_string(i);
    Picture(*card, "RewardBoost" + n, x + 50, 290, 100, 100, boosts[i][0]);
    Label(*card, "RewardBoostText" + n, x, 390, 200, 70, std::string("+10 ") + boosts[i][1], 36, Style::Gold,
          Text::Align::Center, true);
  }
  TextButton(*card, "CollectRewardButt", 220, 490, 400, 120, "Collect", Style::Green);
  gm.RewardPanel = &panel;
}

}  // namespace

void BuildSaving(GameSceneParts& parts) {
  Scene& scene = *parts.scene;
  GameManager& gm = Manager(scene);
  gm.TxLvL = parts.hudLevel;
  gm.ReqUpPriceSlider = parts.hudPriceSlider;
  scene.CreateObject("SavingData").AddComponent<SavingData>();
  BuildSaveButton(*parts.bottomRow2, gm);
  BuildOfflinePanel(scene, gm);
  BuildRewardPanel(scene, gm);
}

}  // namespace hatchery::scenes
