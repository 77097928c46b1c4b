/*
 * Builds three pointer-mode buttons into the existing pets card and ties them by name to the game
 * manager's mode calls; a PointerModeTabs component on the bar recolours two of them every frame
 * from the grid's mode.
 */
#include "scenes/PointerModeBar.h"

#include "core/GameManager.h"
#include "scenes/PointerModeTabs.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {

void BuildPointerModeBar(GameSceneParts& parts) {
  GameObject& card = Child(*parts.petsPanel, "PetsCard");
  GameObject& bar = Node(card, "PointerModeBar", 620, 345, 310, 56);
  // The widths and gaps add up to the bar's width: 125 + 8 + 44 + 8 + 125 = 310.
  GameObject& select = TextButton(bar, "SelectModeButt", 0, 0, 125, 56, "Select", Style::Grey, "", 30);
  TextButton(bar, "SwapModeButt", 133, 0, 44, 56, "\u21C4", Style::CardLight, "", 34);
  GameObject& mark = TextButton(bar, "MarkModeButt", 185, 0, 125, 56, "Mark", Style::Grey, "", 30);
  auto& tabs = bar.AddComponent<PointerModeTabs>();
  tabs.selecting = &ImageOf(select);
  tabs.deleting = &ImageOf(mark);
}

Section PointerModeBar() {
  return {"PointerModeBar",
          {
              {{"SelectModeButt"}, {HATCHERY_METHOD(GameManager, MouseSelect)}},
              {{"SwapModeButt"}, {HATCHERY_METHOD(GameManager, Mousee)}},
              {{"MarkModeButt"}, {HATCHERY_METHOD(GameManager, MouseDelete)}},
          }};
}

}  // namespace hatchery::scenes
