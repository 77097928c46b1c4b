/*
 * Runs the hatch as a step counter driven by FixedUpdate. Once a purchase sets counter, a rises by
 * one per step: the eggs shake, the pet is revealed and granted at step 190, and step 261 ends the
 * hatch. EndHatch then either buys again for auto-open or gives the controls back. While a is 0,
 * the layout follows the three-egg switch.
 */
#include "core/VarCntrl.h"
#include "data/EggCatalogue.h"
#include "eggs/HatchEffect.h"
#include "eggs/SetPicture.h"
#include "eggs/sEggsBuyButt.h"
#include "pets/Pets.h"
#include "platform/engine/SceneRefs.h"
#include "platform/ui/Image.h"

namespace hatchery {

namespace {
constexpr float kRevealStep = 190;
constexpr float kLastStep = 260;

// Shake pattern: from <= step < to turns every egg place by the angle.
struct ShakeWindow {
  float from, to, angle;
};
constexpr ShakeWindow kShake[] = {
    {0, 3, 20},      {30, 35, -20},   {55, 60, 20},    {75, 80, -20},   {90, 95, 20},
    {100, 105, -20}, {109, 114, 25},  {117, 124, -20}, {126, 134, 25},  {135, 144, -20},
    {144, 149, 20},  {149, 154, -20}, {154, 159, 20},  {159, 164, -20}, {164, 169, 20},
    {169, 174, -20}, {174, 179, 20},  {179, 184, -20}, {184, 189, 20},
};

GameObject& Place(int i) { return GameObject::FindRequired("Egg" + std::to_string(i)); }

void Show(GameObject& place, const Sprite& picture, float scale) {
  SetPicture(place, picture);
  place.transform.localScale = {scale, scale, 0};
}
}  // namespace

void sEggsBuyButt::FixedUpdate() {
  // The hatch steps first, so a is already 1 when the layout test runs. EggsToOpen therefore keeps
  // its purchase value through the hatch, even if the last three-egg charge is gone and the switch
  // is cleared.
  if (counter) HatchStep();
  if (a == 0) IdleLayout();
  CollectionPictures();
}

void sEggsBuyButt::HatchStep() {
  // Starts at 189, so the increment below lands on the reveal at once, without shaking. Clearing
  // the one-shot flag keeps later steps from jumping back to 189.
  if (boostFastopen && BboostFastopen) {
    BboostFastopen = false;
    a = kRevealStep - 1;
  }
  a += 1;
  // The angle is added on every step of a window: {30, 35, -20} covers five steps and turns each
  // place by -100. The end is exclusive, so adjoining windows never both apply.
  for (const ShakeWindow& w : kShake)
    if (w.from <= a && a < w.to)
      for (int i = 1; i <= 3; ++i) Place(i).transform.rotationZ += w.angle;
  if (a == kRevealStep) Reveal();
  if (a > kLastStep) EndHatch();
}

void sEggsBuyButt::Reveal() {
  // The shake angles do not cancel out, so the places are set upright before the pet is shown.
  for (int i = 1; i <= 3; ++i) Place(i).transform.rotationZ = 0;
  const auto rarity = RarityOfCode(cE);
  const auto egg = EggCatalogue::IndexOf(EggName);
  // An unknown code or egg name grants nothing, and the hatch still runs to its end.
  if (!rarity || !egg) return;
  const int r = *rarity;
  // Picture 0 is the closed egg, which EndHatch puts back, so pets start at index 1.
  const Sprite pet = EggPetsImages.at(static_cast<std::size_t>(r) + 1);
  if (IsCardCode(cE) || EggsToOpen == 1) {
    const std::string popup = ApplyHatchEffect(*egg, r);
    RequireField(EXPup, "EXPup").SetActive(true);
    RequireField(TxEXPup, "TxEXPup").text = popup;
    if (r == 0) {
      RequireField(TxEXPup2, "TxEXPup2").text = popup;
      RequireField(TxEXPup3, "TxEXPup3").text = popup;
    }
    Show(Place(1), pet, 1);
  } else if (EggsToOpen == 3) {
    // One code covers all three eggs: the same pet is granted three times, and Buying has already
    // checked for three free slots.
    for (int i = 1; i <= 3; ++i) {
      const std::string popup = ApplyHatchEffect(*egg, r);
      RequireField(EXPup, "EXPup").SetActive(true);
      RequireField(EXPup2, "EXPup2").SetActive(true);
      RequireField(EXPup3, "EXPup3").SetActive(true);
      RequireField(TxEXPup, "TxEXPup").text = popup;
      RequireField(TxEXPup2, "TxEXPup2").text = popup;
      RequireField(TxEXPup3, "TxEXPup3").text = popup;
      Show(Place(i), pet, 0.5f);
    }
  }
}

void sEggsBuyButt::EndHatch() {
  for (int i = 1; i <= 3; ++i) SetPicture(Place(i), EggPetsImages[0]);
  // Both must be cleared before Buying runs below: it refuses while counter is set, and Refuse
  // returns silently while a is not 0.
  counter = false;
  a = 0;
  // A fast-open charge is paid when the hatch ends, not at purchase, and the one-shot flag is set
  // again for the next hatch.
  if (boostFastopen) {
    BboostFastopen = true;
    VarCntrl::AvailableFastOpenBoost -= 1;
  }
  if (boostAutoopen && VarCntrl::AvailableAutoOpenBoost >= 1) {
    // The three-egg count may have run out during the hatch: the next purchase must not charge for
    // three eggs and reveal one.
    IdleLayout();
    Buying();
  }
  // Cannot overwrite the "Stop" of a purchase just made above, because that purchase needed a free
  // slot.
  if (Pets::SlotsStorage == Pets::PetsNumber) FindComponent<Text>("TxBuy").text = "Buy";
  if (!boostAutoopen) {
    if (currentEgg != 9) RequireField(RightButton, "RightButton").SetActive(true);
    if (currentEgg != 0) RequireField(LeftButton, "LeftButton").SetActive(true);
    RequireField(BoostsICON, "BoostsICON").SetActive(true);
  }
  // Redraws the queue too, so a Legendary or Mythic pet just hatched loses its black colour there.
  SliderEggs();
  SleepyEggs();
}

void sEggsBuyButt::IdleLayout() {
  // Three half-size eggs in view, or one full-size egg with the two spare places out of view.
  static constexpr Vector3 kThree[3] = {{0, 7, 0}, {5, 4, 0}, {-5, 4, 0}};
  static constexpr Vector3 kOne[3] = {{0, 7, 0}, {-20, 10, 0}, {20, 10, 0}};
  const bool three = boost3Eggopen;
  EggsToOpen = three ? 3 : 1;
  const float scale = three ? 0.5f : 1.0f;
  for (int i = 1; i <= 3; ++i) {
    Transform& t = Place(i).transform;
    t.localScale = {scale, scale, 0};
    t.localPosition = (three ? kThree : kOne)[i - 1];
  }
}

void sEggsBuyButt::CollectionPictures() {
  EggSelectedPetsTaken();
  for (int m = 0; m < EggCatalogue::kRarities; ++m) {
    const int taken = cntrlPetsTaken[static_cast<std::size_t>(m)];
    if (taken == 0) {
      // Pets not yet taken are blackened, except the VIP pet, which gets a separate picture
      // instead.
      if (m < 5)
        FindComponent<Image>("PetStat" + std::to_string(m)).color = Color::Black();
      else
        RequireField(PetStats5, "PetStats5").sprite = VipSecondPicture(currentEgg);
    } else if (taken == 1) {
      FindComponent<Image>("PetStat" + std::to_string(m)).color = Color::White();
    }
  }
}

}  // namespace hatchery
