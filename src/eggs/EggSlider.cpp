/*
 * Counts opened eggs toward a card per 25 and shows the next three cards as pet pictures.
 * SliderEggs loads the selected egg's data, updates bar and label, hands out a card when due,
 * moves the queue on and redraws it.
 */
#include "core/VarCntrl.h"
#include "data/EggCatalogue.h"
#include "eggs/SetPicture.h"
#include "eggs/sEggsBuyButt.h"
#include "platform/engine/SceneRefs.h"
#include "platform/text/NumberText.h"

namespace hatchery {

namespace {
constexpr int kCardAt = 25;
}

void sEggsBuyButt::EggSelectedPetsTaken() {
  // With no valid selection the previously loaded collection and queue stay in place.
  if (EggSelected < 0 || EggSelected >= EggCatalogue::kEggs) return;
  cntrlPetsTaken = VarCntrl::PetsTaken(EggSelected);
  cntrlNextCard = VarCntrl::NextCard(EggSelected);
}

void sEggsBuyButt::SliderEggs() {
  const int c = currentEgg;
  const auto at = static_cast<std::size_t>(c);
  EggSelectedPetsTaken();
  Slider& bar = RequireField(EGGsSlider, "EGGsSlider");
  bar.SetValue(static_cast<float>(VarCntrl::EGGsSlider.at(at)));
  Text& label = RequireField(TxEGGsSlider, "TxEGGsSlider");
  label.text = NumberText::Integer(VarCntrl::EGGsSlider.at(at)) + "/25";
  // The test reads the bar, so the slider's range must let it reach 25. Subtracting keeps the
  // surplus: 24 plus two eggs is 26, which gives a card and leaves 1.
  if (bar.value() >= kCardAt) {
    VarCntrl::EGGsSlider.at(at) -= kCardAt;
    label.text = NumberText::Integer(VarCntrl::EGGsSlider.at(at)) + "/25";
    // Must come before ShowQueue, which replaces the picture that GiveCard reads.
    GiveCard(c);
    // Entries run 0, 1, 2 and back to 0; 0 and 1 show the Legendary pet, 2 the Mythic one.
    for (int& entry : cntrlNextCard) entry = entry <= 1 ? entry + 1 : 0;
  }
  ShowQueue();
}

// The card is the kind the first queue place shows: its picture is compared by identity with the
// Legendary and Mythic pictures of every egg, in egg order.
void sEggsBuyButt::GiveCard(int egg) {
  const Sprite shown = FindComponent<Image>("NextPet0").sprite;
  const auto at = static_cast<std::size_t>(egg);
  for (int e = 0; e < EggCatalogue::kEggs; ++e) {
    if (shown == PetPicture(e, 3)) {
      VarCntrl::AvailableLegendaryCard.at(at) += 1;
      return;
    }
    if (shown == PetPicture(e, 4)) {
      VarCntrl::AvailableMythicCard.at(at) += 1;
      return;
    }
  }
}

void sEggsBuyButt::ShowQueue() {
  for (std::size_t i = 0; i < 3; ++i) {
    try {
      const int v = cntrlNextCard[i];
      // A value outside 0 to 2 leaves the place's picture unchanged.
      if (v < 0 || v > 2) continue;
      const int rarity = v == 2 ? 4 : 3;
      const Image& source = FindComponent<Image>("PetStat" + std::to_string(rarity));
      Image& place = FindComponent<Image>("NextPet" + std::to_string(i));
      place.sprite = source.sprite;
      place.color = cntrlPetsTaken[static_cast<std::size_t>(rarity)] != 0 ? Color::White() : Color::Black();
    } catch (const std::exception&) {
      // One missing place does not hide the others.
    }
  }
}

}  // namespace hatchery
