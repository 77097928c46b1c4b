#pragma once
#include <vector>

#include "eggs/BoostChoices.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The six boost and card toggles: choosing, excluding, and switching off each choice whose charges
// have run out. Also keeps the egg price label and the card pictures. Each choice's toggle (Toggle),
// backgrounds (Image) and count label (Text) are found by name, see BoostChoices.cpp; the card pictures
// "LegendaryImage", "MythicImage", "VIPImage" are Images.
class Boosts : public Component {
 public:
  Text* TxEggPrice = nullptr;  // set by the scene builder
  Text* TxBuyButt = nullptr;   // the buy button's label, "TxBuy"

  static inline bool setActiveAllBoosts = false;  // a toggle was clicked in this process
  static inline Color ToggleGreenColor = Color::FromBytes(65, 255, 52, 255);
  static inline Color ToggleGrayColor = Color::FromBytes(207, 207, 207, 255);

  bool EQP3EggOpen = false;
  bool EQPFastOpen = false;
  static inline bool EQPAutoOpen = false;  // read by the purchase
  bool EQPLegendaryOpen = false;
  bool EQPMythicOpen = false;
  bool EQPVIPOpen = false;

  // Bound to the six toggles' clicks (a Button on the toggle, not the toggle's own flip): each reads
  // and sets its toggle itself.
  void OnClick3EggOpen() { Choose(BoostChoice::ThreeEggs); }
  void OnClickFastopenEggs() { Choose(BoostChoice::FastOpen); }
  void OnClickAutoopenEggs() { Choose(BoostChoice::AutoOpen); }
  void OnClickLegendaryCard() { Choose(BoostChoice::LegendaryCard); }
  void OnClickMythicCard() { Choose(BoostChoice::MythicCard); }
  void OnClickVIPCard() { Choose(BoostChoice::VIPCard); }

  void setBoostsImages();
  void Update() override;

  static void ResetStatics();

 private:
  void Choose(BoostChoice choice);
  void Paint(BoostChoice choice, bool on);
  void SetSwitches(BoostChoice choice, bool on);
  void ClearWhenEmpty(BoostChoice choice);
};

}  // namespace hatchery
