// The second row of the bottom bar: every part adds its button, and they share the row side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "scenes/RowLayout.h"

namespace hatchery {
namespace {

using BottomRowTest = test::GameSceneFixture;

TEST_F(BottomRowTest, TheButtonsShareTheRowInTheOrderTheyWerePlaced) {
  Scene& scene = Open();
  // The lookup takes hidden objects too, so the test does not depend on the row being on show.
  GameObject* row = scene.FindIncludingInactive("BottomRow2");
  ASSERT_NE(row, nullptr);
  std::vector<GameObject*> buttons;
  for (auto& button : row->children()) buttons.push_back(button.get());
  // Sorting by x makes the names checked below follow the order on the screen, whatever order the
  // children were added in.
  std::sort(buttons.begin(), buttons.end(), [](const GameObject* a, const GameObject* b) {
    return a->transform.localPosition.x < b->transform.localPosition.x;
  });
  std::vector<std::string> names;
  float right = 0;
  for (GameObject* button : buttons) {
    const Transform& t = button->transform;
    names.push_back(button->name());
    // Since right starts at 0, the first button must also begin at 20 or later. After that, a
    // button at 20 with width 240 ends at 260, so the next may not begin before 280.
    EXPECT_GE(t.localPosition.x, right + 20) << button->name() << " overlaps the one before";
    right = t.localPosition.x + t.size.x;
    // The parts of each button stay inside it.
    for (auto& part : button->children()) {
      if (part->name() == "ScratchesRedCircle") continue;  // the badge stands out at the corner
      EXPECT_GE(part->transform.localPosition.x, 0) << part->name();
      EXPECT_LE(part->transform.localPosition.x + part->transform.size.x, t.size.x + 0.5f) << part->name();
    }
  }
  EXPECT_LE(right, 1060.5f);
  const std::vector<std::string> order = {"ScratchPanelButt", "StoreButt", "BoardButt", "SaveButt"};
  // Buttons outside the four names are dropped, so a further button may stand anywhere in the row.
  // A missing, repeated or misplaced one of the four still fails.
  std::vector<std::string> known;
  for (const std::string& name : names)
    if (std::find(order.begin(), order.end(), name) != order.end()) known.push_back(name);
  EXPECT_EQ(known, order);
}

TEST_F(BottomRowTest, ANarrowerButtonKeepsItsCaptionWideItsIconCentredAndItsBadgeAtTheCorner) {
  Scene& scene = Open();
  GameObject& button = *scene.FindIncludingInactive("BoardButt");
  scenes::SetWidth(button, 300);
  const Transform& icon = scene.FindIncludingInactive("BoardButtIcon")->transform;
  const Transform& caption = scene.FindIncludingInactive("BoardButtCaption")->transform;
  // The transforms are held by reference, so they show the layout after SetWidth. An icon 100 wide
  // would have to stand at 100.
  EXPECT_FLOAT_EQ(icon.localPosition.x, (300 - icon.size.x) / 2);
  EXPECT_NEAR(caption.localPosition.x + caption.size.x / 2, 150, 0.01f);
  // The share is 152 of 160, so at width 300 the caption is 285 wide and, being centred, starts at
  // 7.5.
  EXPECT_NEAR(caption.size.x, 300 * 152.0f / 160, 0.01f) << "it keeps its share of the width";
  GameObject& scratch = *scene.FindIncludingInactive("ScratchPanelButt");
  const Transform& badge = scene.FindIncludingInactive("ScratchesRedCircle")->transform;
  // The overhang has to be measured before the button is resized, as it is the value that must
  // survive the change.
  const float overhang = badge.localPosition.x + badge.size.x - scratch.transform.size.x;
  scenes::SetWidth(scratch, 150);
  EXPECT_FLOAT_EQ(badge.localPosition.x + badge.size.x - 150, overhang);
}

}  // namespace
}  // namespace hatchery
