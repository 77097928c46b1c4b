// The level-up panel and the bottom bar with the panels' open buttons.
#include <string>

#include "core/RebirthsMsg.h"
#include "core/TRebirthPrice.h"
#include "pets/ButtSetImagess.h"
#include "platform/ui/Slider.h"
#include "scenes/GameSceneParts.h"
#include "scenes/LabelMirror.h"
#include "scenes/SceneKit.h"
#include "scenes/SliderMirror.h"

namespace hatchery::scenes {
namespace {

// Builds the level-up panel, where coins and EXP each get a bar with a check and a cross, and the
// bottom bar with its two rows. The panel's coin bar and its text mirror the head-up price bar,
// while the EXP bar and the marks are handed to the TRebirthPrice component on the price label.
// Both builders copy pointers out of the shared parts, so the pieces they point to must be built
// first; BuildBottomBar in turn leaves the second row there for later builders.
Slider& Bar(GameObject& parent, std::string name, float x, float y, float w, float h) {
  GameObject& o = Node(parent, std::move(name), x, y, w, h);
  auto& s = o.AddComponent<Slider>();
  // The bars only display a value; the player must not be able to drag them.
  s.interactable = false;
  return s;
}

GameObject& Mark(GameObject& parent, std::string name, float x, float y, const std::string& sprite) {
  return Picture(parent, std::move(name), x, y, 76, 76, sprite);
}

}  // namespace

// The head-up slider, price text, coins bar and level label are copied from parts as they are now.
// Setting them in parts afterwards would not reach this panel.
void BuildLevelPanel(GameSceneParts& parts) {
  GameObject& root = OverlayPanel(parts, "RebirthsPanel");
  parts.levelPanel = &root;
  GameObject& card = Panel(root, "RebirthsCard", 60, 160, 960, 1420, Style::Card);
  Label(card, "RebirthsTitle", 30, 16, 600, 84, "Level Up", 56, Color::White(), Text::Align::Left, true);
  CloseButton(card, "RebirthsClose");

  Panel(card, "CrLvLBG", 110, 130, 260, 260, Style::Orange);
  Label(card, "CrLvLCaption", 110, 140, 260, 50, "Now", 34, Color::White(), Text::Align::Center, true);
  GameObject& current =
      Label(card, "CrLvL", 110, 190, 260, 180, "", 110, Color::White(), Text::Align::Center, true);
  Picture(card, "LevelArrow", 410, 200, 140, 120, "Right");
  Panel(card, "nxtLvLBG", 590, 130, 260, 260, Style::Green);
  Label(card, "nxtLvLCaption", 590, 140, 260, 50, "Next", 34, Color::White(), Text::Align::Center, true);
  GameObject& next =
      Label(card, "nxtLvL", 590, 190, 260, 180, "", 110, Color::White(), Text::Align::Center, true);

  Label(card, "LvLCoinsCaption", 60, 420, 600, 50, "Coins", 34, Color::FromBytes(200, 200, 230),
        Text::Align::Left, true);
  Picture(card, "LvLCoinsIcon", 40, 478, 76, 76, "Coin");
  // The coins row shares one centre line: the bar at 482 + 68 / 2 and the icon and marks at 478 +
  // 76 / 2 all give 516. The EXP row repeats the layout 160 lower, so move the parts of a row
  // together.
  Slider& coinBar = Bar(card, "LvLCoinsSlider", 130, 482, 690, 68);
  coinBar.gameObject().AddComponent<SliderMirror>().source = parts.hudPriceSlider;
  Label(coinBar.gameObject(), "LvLCoinsText", 0, 0, 690, 68, "", 34, Color::White(), Text::Align::Center,
        true)
      .AddComponent<LabelMirror>()
      .source = parts.hudPriceText;
  // Check and cross take the same place and both start active here, so one of them has to be
  // hidden whenever the other shows. The EXP pair works the same way.
  GameObject& coinsMet = Mark(card, "TrueCoinsTrue", 840, 478, "Check");
  GameObject& coinsUnmet = Mark(card, "TrueCoinsFalse", 840, 478, "Cross");

  Label(card, "LvLExpCaption", 60, 580, 600, 50, "EXP", 34, Color::FromBytes(200, 200, 230),
        Text::Align::Left, true);
  Picture(card, "LvLExpIcon", 40, 638, 76, 76, "Exp");
  Slider& expBar = Bar(card, "ReqEXPSlider", 130, 642, 690, 68);
  GameObject& expText =
      Label(expBar.gameObject(), "txEXP", 0, 0, 690, 68, "", 34, Color::White(), Text::Align::Center, true);
  GameObject& expMet = Mark(card, "TrueEXPTrue", 840, 638, "Check");
  GameObject& expUnmet = Mark(card, "TrueEXPFalse", 840, 638, "Cross");

  Label(card, "RebirthsMsg", 60, 750, 840, 150, "", 40).AddComponent<RebirthsMsg>();
  Label(card, "RebirthsMsg2", 60, 910, 840, 80, "", 46, Style::Gold, Text::Align::Center, true)
      .AddComponent<RebirthsMsg2>();
  GameObject& price =
      Label(card, "TxLevelUpPrice", 60, 1010, 840, 80, "", 46, Color::White(), Text::Align::Center, true);
  auto& level = price.AddComponent<TRebirthPrice>();
  GameObject& levelUp =
      TextButton(card, "LevelUpButt", 230, 1120, 500, 150, "LEVEL UP!", Style::Green, "", 56);
  Label(card, "LevelUpHint", 60, 1290, 840, 100,
        "The level-up starts you over: no coins and no pets equipped.", 30, Color::FromBytes(200, 200, 230));

  // Wired only now because the component needs objects built both before and after its own label,
  // such as the level-up button.
  level.LvL = parts.hudLevel;
  level.CrLvL = &TextOf(current);
  level.nxtLvL = &TextOf(next);
  level.txEXP = &TextOf(expText);
  // This is the head-up slider, not the panel's own coin bar, which follows it through the
  // SliderMirror above.
  level.ReqUpPriceSlider = parts.hudPriceSlider;
  level.coinsBar = parts.hudCoinsBar;
  level.ReqEXPSlider = &expBar;
  level.LevelUpButt = &levelUp;
  level.TrueCoinsTrue = &coinsMet;
  level.TrueCoinsFalse = &coinsUnmet;
  level.TrueEXPTrue = &expMet;
  level.TrueEXPFalse = &expUnmet;
  level.EmptySVGimage = Sprite{"EmptySVGimage"};
  root.SetActive(false);
}

// Needs parts.bottomBar and, for the Pets button, parts.petsPanel: the pointer is copied here, so
// a panel built later would leave the opener with null.
void BuildBottomBar(GameSceneParts& parts) {
  GameObject& bar = Panel(*parts.bottomBar, "BottomBarBG", 0, 1600, 1080, 320, Style::Bar, "");
  GameObject& petsButton = IconButton(bar, "PetsButt", 20, 16, 333, 150, "PetsIcon", "Pets");
  auto& opener = petsButton.AddComponent<ButtSetImagess>();
  opener.ID = 1;
  opener.ShowPetsPanel = parts.petsPanel;
  IconButton(bar, "EggsButt", 373, 16, 333, 150, "EggIcon", "Eggs");
  // One unit wider than its neighbours so that the row fills the screen: 333 + 333 + 334 plus four
  // gaps of 20 make 1080.
  IconButton(bar, "LevelButt", 726, 16, 334, 150, "LevelUp", "Level");
  parts.bottomRow2 = &Node(bar, "BottomRow2", 0, 180, 1080, 130);
}

}  // namespace hatchery::scenes
