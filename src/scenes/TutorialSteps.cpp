#include "scenes/TutorialSteps.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/Tutorial.h"
#include "platform/engine/SceneRefs.h"
#include "platform/ui/ClickThrough.h"
#include "platform/ui/Image.h"
#include "platform/ui/WorldSpace.h"
#include "scenes/WorldUnits.h"

namespace hatchery::scenes {
namespace {

// Where an arrow stands beside what it points at: the way it points across the gap, on the canvas
// (whose y axis points down), and how far its picture, which points down, is turned counter-clockwise.
struct Side {
  float towardX, towardY, rotation;
};
constexpr Side kLeft{1, 0, 90}, kRight{-1, 0, 270}, kAbove{0, 1, 0}, kBelow{0, -1, 180};

struct Step {
  const char* target;   // what the arrow points at
  Side side;            // where the arrow stands
  const char* control;  // the control whose click passes it
  Call (*pass)();       // the tutorial's call on that click
};

Call NextStep(int n) { return HATCHERY_METHOD(Tutorial, NextStep).With(n); }

// Arrow 1 starts a new player's game at the egg shop; arrow 2 is the first purchase; after the hatch,
// arrows 3 to 8 lead to equipping the new pet and tapping the income bar.
const std::array<Step, 8> kSteps = {{
    {"EggsButt", kAbove, "EggsButt", [] { return NextStep(2); }},
    {"BuyButt", kBelow, "BuyButt", []() -> Call { return HATCHERY_METHOD(Tutorial, InvokeNextStep); }},
    {"EggsClose", kLeft, "EggsClose", [] { return NextStep(4); }},
    {"PetsButt", kAbove, "PetsButt", [] { return NextStep(5); }},
    {"Slot0", kBelow, "Slot0", [] { return NextStep(6); }},
    {"EquipButt", kBelow, "EquipButt", [] { return NextStep(7); }},
    {"PetsClose", kLeft, "PetsClose", [] { return NextStep(8); }},
    {"TapHand", kAbove, "TapButton", [] { return NextStep(9); }},
}};

constexpr float kArrowSize = 130;  // canvas pixels
constexpr float kGap = 8;          // between the arrow's tip and its target, at the nearest

struct CanvasRect {
  float x, y, w, h;
};

// A UI object's rectangle on the canvas (an unscrolled one).
CanvasRect RectOf(const GameObject& o) {
  const Vector3 p = o.WorldPosition();
  return {p.x, p.y, o.transform.size.x, o.transform.size.y};
}

GameObject& RootOf(GameObject& o) {
  GameObject* root = &o;
  while (root->parent()) root = root->parent();
  return *root;
}

// The child of the target's root that holds the target (the target itself when it is the root).
GameObject& TopPartOf(GameObject& o) {
  GameObject* part = &o;
  while (part->parent() && part->parent()->parent()) part = part->parent();
  return *part;
}

GameObject& Named(Scene& scene, const char* name) {
  GameObject* o = scene.FindIncludingInactive(name);
  if (!o) throw MissingObjectError(name);
  return *o;
}

// Arrow k beside its target. The bob moves it for the first half of its cycle, then back. An arrow
// whose bob first goes toward the target rests that far away, so that its tip just reaches the target;
// one that bobs across its pointing sways along the target's edge, centred on it.
GameObject& PlaceArrow(GameObject& parent, int k, const Step& step, const CanvasRect& target) {
  if (parent.WorldPosition() != Vector3{})
    throw std::logic_error("tutorial arrow " + std::to_string(k) + ": its parent is not at the origin");
  const float half = kArrowSize / 2;
  const Side& side = step.side;
  float cx = target.x + target.w / 2 - side.towardX * (target.w / 2 + kGap + half);
  float cy = target.y + target.h / 2 - side.towardY * (target.h / 2 + kGap + half);
  // The bob's first half on the canvas, whose y axis points down.
  const Vector3 bob = Tutorial::BobDirection(k);
  const float bobX = bob.x > 0 ? 1.0f : (bob.x < 0 ? -1.0f : 0.0f);
  const float bobY = bob.y > 0 ? -1.0f : (bob.y < 0 ? 1.0f : 0.0f);
  const float travel = (Tutorial::kCycle / 2 - 1) * Tutorial::kBobStep / WorldUnitsPerPixel();
  const float along = bobX * side.towardX + bobY * side.towardY;
  const float back = along > 0 ? travel : (along == 0 ? travel / 2 : 0);
  cx -= bobX * back;
  cy -= bobY * back;
  GameObject& arrow = parent.AddChild("TutorialArrow" + std::to_string(k));
  arrow.AddComponent<WorldSpace>();
  arrow.AddComponent<ClickThrough>();
  PlaceOverCanvas(arrow, cx - half, cy - half, kArrowSize, kArrowSize);
  arrow.transform.rotationZ = side.rotation;
  arrow.AddComponent<SpriteRenderer>().sprite = Sprite{"Arrow"};
  arrow.SetActive(k == 1);
  return arrow;
}

}  // namespace

void BuildTutorial(GameSceneParts& parts) {
  Scene& scene = *parts.scene;
  GameObject& panel = Named(scene, "TutorialPanel");
  auto& tutorial = panel.AddComponent<Tutorial>();
  const std::array<GameObject**, 8> fields = {&tutorial.Arrow1, &tutorial.Arrow2, &tutorial.Arrow3,
                                              &tutorial.Arrow4, &tutorial.Arrow5, &tutorial.Arrow6,
                                              &tutorial.Arrow7, &tutorial.Arrow8};
  // Drawn over the bottom bar, whose button the first arrow points at, and under every panel.
  panel.PlaceAfter(RequireField(parts.bottomBar, "bottomBar"));
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    GameObject& target = Named(scene, kSteps[i].target);
    // The first arrow shows with the tutorial panel; each other one with the part of its control,
    // drawn right over the part that holds the control, so the messages opened over it cover it.
    GameObject& parent = i == 0 ? panel : RootOf(target);
    GameObject& arrow = PlaceArrow(parent, static_cast<int>(i) + 1, kSteps[i], RectOf(target));
    if (i > 0 && &parent != &target) arrow.PlaceAfter(TopPartOf(target));
    *fields[i] = &arrow;
  }
}

void AddTutorialSteps(BindingTable& table) {
  for (const Step& step : kSteps) AppendCall(table, step.control, step.pass());
}

}  // namespace hatchery::scenes
