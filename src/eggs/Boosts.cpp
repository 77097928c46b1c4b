/*
 * Switches the opening boosts and cards on and off and mirrors their state in the panel's colours
 * and toggles. A click runs through Choose and Paint to SetSwitches, which writes this component's
 * flags together with the static sEggsBuyButt flags that purchase and hatch read. Update works
 * from the other side: every frame it clears the choices whose charges are gone, so a switch does
 * not outlast its count.
 */
#include "eggs/Boosts.h"

#include "eggs/SetPicture.h"
#include "eggs/sEggsBuyButt.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneRefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace hatchery {

HATCHERY_RESET_STATICS(Boosts);

namespace {
// What a choice switches off when it is switched on, in this order.
std::vector<BoostChoice> ExcludedBy(BoostChoice choice) {
  using C = BoostChoice;
  // The three opening boosts can be combined with each other; a card stands alone and switches off
  // everything else, the other cards included.
  switch (choice) {
    case C::ThreeEggs:
    case C::FastOpen:
    case C::AutoOpen:
      return {C::LegendaryCard, C::MythicCard, C::VIPCard};
    case C::LegendaryCard:
      return {C::AutoOpen, C::FastOpen, C::ThreeEggs, C::VIPCard, C::MythicCard};
    case C::MythicCard:
      return {C::AutoOpen, C::FastOpen, C::ThreeEggs, C::VIPCard, C::LegendaryCard};
    case C::VIPCard:
      return {C::AutoOpen, C::FastOpen, C::ThreeEggs, C::MythicCard, C::LegendaryCard};
  }
  return {};
}

Toggle& ToggleOf(BoostChoice choice) { return FindComponent<Toggle>(ObjectsOf(choice).toggle); }

void Colour(const char* background, const Color& color) { FindComponent<Image>(background).color = color; }

// The per-frame switch-off's scene part: a missing object skips it, the switches are already cleared.
void SmallOffQuietly(BoostChoice choice) {
  // FindComponent finds only active objects, so the lookup throws while the panel is hidden.
  // Letting that out would end Update before the remaining choices were checked.
  try {
    Colour(ObjectsOf(choice).smallBackground, Boosts::ToggleGrayColor);
    ToggleOf(choice).SetIsOnWithoutNotify(false);
  } catch (const std::exception&) {
  }
}
}  // namespace

void Boosts::ResetStatics() {
  setActiveAllBoosts = false;
  EQPAutoOpen = false;
  ToggleGreenColor = Color::FromBytes(65, 255, 52, 255);
  ToggleGrayColor = Color::FromBytes(207, 207, 207, 255);
}

void Boosts::SetSwitches(BoostChoice choice, bool on) {
  using S = sEggsBuyButt;
  switch (choice) {
    case BoostChoice::ThreeEggs:
      EQP3EggOpen = S::boost3Eggopen = on;
      break;
    case BoostChoice::FastOpen:
      // boostFastopen says the boost is on; BboostFastopen is the one-shot part that the first
      // step of a hatch uses up and EndHatch sets again.
      EQPFastOpen = S::boostFastopen = S::BboostFastopen = on;
      break;
    case BoostChoice::AutoOpen:
      EQPAutoOpen = S::boostAutoopen = on;
      break;
    case BoostChoice::LegendaryCard:
      EQPLegendaryOpen = S::boostLegendaryopen = on;
      break;
    case BoostChoice::MythicCard:
      EQPMythicOpen = S::boostMythicopen = on;
      break;
    case BoostChoice::VIPCard:
      EQPVIPOpen = S::boostVIPopen = on;
      break;
  }
}

// Backgrounds, toggle, then the switches: a missing object ends the click before the switches change.
void Boosts::Paint(BoostChoice choice, bool on) {
  const Color& color = on ? ToggleGreenColor : ToggleGrayColor;
  Colour(ObjectsOf(choice).largeBackground, color);
  Colour(ObjectsOf(choice).smallBackground, color);
  ToggleOf(choice).SetIsOnWithoutNotify(on);
  SetSwitches(choice, on);
}

void Boosts::Choose(BoostChoice choice) {
  setActiveAllBoosts = true;
  // Without charges the click changes neither colours nor switches.
  if (CountOf(choice) <= 0) return;
  // The toggle itself holds the state being flipped, so its look and the switches have to change
  // together in Paint.
  if (ToggleOf(choice).isOn()) {
    Paint(choice, false);
    return;
  }
  // Switched on before the others go off: if one of its objects is missing, the exception leaves
  // the excluded choices as they were.
  Paint(choice, true);
  for (BoostChoice other : ExcludedBy(choice)) Paint(other, false);
}

void Boosts::ClearWhenEmpty(BoostChoice choice) {
  if (CountOf(choice) > 0) return;
  // OnClick decides by this label, so it must read "Buy" again, or the next click would count as a
  // stop.
  if (choice == BoostChoice::AutoOpen) RequireField(TxBuyButt, "TxBuyButt").text = "Buy";
  SetSwitches(choice, false);
  SmallOffQuietly(choice);
}

void Boosts::Update() {
  // Three eggs need a charge and both flags in agreement. In any other case the price label is
  // rewritten each frame as well, which is why this choice is not handled by ClearWhenEmpty.
  if (!(CountOf(BoostChoice::ThreeEggs) >= 1 && EQP3EggOpen && sEggsBuyButt::boost3Eggopen)) {
    sEggsBuyButt::WritePriceLabel(RequireField(TxEggPrice, "TxEggPrice"));
    SetSwitches(BoostChoice::ThreeEggs, false);
    SmallOffQuietly(BoostChoice::ThreeEggs);
  }
  for (BoostChoice choice : {BoostChoice::FastOpen, BoostChoice::AutoOpen, BoostChoice::LegendaryCard,
                             BoostChoice::MythicCard, BoostChoice::VIPCard})
    ClearWhenEmpty(choice);
}

void Boosts::setBoostsImages() {
  const Image& legendary = FindComponent<Image>("PetStat3");
  const Image& mythic = FindComponent<Image>("PetStat4");
  const Image& vip = FindComponent<Image>("PetStat5");
  FindComponent<Image>("LegendaryImage").sprite = legendary.sprite;
  FindComponent<Image>("MythicImage").sprite = mythic.sprite;
  FindComponent<Image>("VIPImage").sprite = vip.sprite;
  // Black or white on the source picture tells whether the pet was taken, so the colour is copied
  // too. The VIP pet shows that by a different sprite and needs no colour.
  FindComponent<Image>("LegendaryImage").color = legendary.color;
  FindComponent<Image>("MythicImage").color = mythic.color;
}

}  // namespace hatchery
