/*
 * Shows a coin rate in the component's own label and can blank it again. Update polls the slot
 * given by ID, while setAddCoins searches the selection flags on request and also fills the shared
 * name text. Both pass through ShowAmount, which leaves the formatting to AmountFormat.
 */
#include "pets/PetsAddCoins.h"

#include "data/AmountFormat.h"
#include "pets/Pets.h"
#include "pets/SlotNames.h"
#include "platform/ui/UiRefs.h"

namespace hatchery {

const Color* PetsAddCoins::RarityColor(std::string_view rarity) {
  if (rarity == "Common") return &CommonColor;
  if (rarity == "Rare") return &RareColor;
  if (rarity == "Epic") return &EpicColor;
  if (rarity == "Legendary") return &LegendaryColor;
  if (rarity == "Mythic") return &MythicColor;
  if (rarity == "VIP") return &VIPColor;
  return nullptr;
}

void PetsAddCoins::Start() { text_ = GetComponent<Text>(); }

void PetsAddCoins::ShowAmount(float amount) {
  float divisor = 1;
  const char* suffix = "";
  BMtCoinsAdd = amount;
  // The scaled copy changes only when Band returns true; otherwise it keeps its former value.
  if (AmountFormat::Band(amount, divisor, suffix)) BMtCoinsAdd2 = amount / divisor;
  if (auto shown = AmountFormat::Text(amount)) OwnLabel(text_, gameObject()).text = std::move(*shown);
}

void PetsAddCoins::Update() {
  if (ID < 0) return;
  const float rate = Pets::CoinsAdd.at(static_cast<std::size_t>(ID));
  // A rate of 0 leaves the label's text alone; noTEXT is what clears the labels of such slots.
  if (rate > 0) ShowAmount(rate);
}

void PetsAddCoins::setAddCoins() {
  for (std::size_t i = 0; i < Pets::oSelected.size(); ++i) {
    if (!Pets::oSelected[i]) continue;
    ShowAmount(Pets::CoinsAdd[i]);
    Text& name = FindText("TxPetName");
    name.text = Pets::petName[i];
    // An unlisted rarity keeps the colour the name already had.
    if (const Color* c = RarityColor(Pets::petRarity[i])) name.color = *c;
  }
}

void PetsAddCoins::noTEXT(std::string_view what) {
  if (what != "shiny") {
    OwnLabel(text_, gameObject()).text.clear();
    FindImage("PetsGlobal").sprite = MaskUnknow;
  }
  for (int i = 0; i < Pets::SlotsStorage; ++i)
    if (Pets::CoinsAdd.at(static_cast<std::size_t>(i)) == 0) FindText(SlotNames::TxAddCoins(i)).text.clear();
}

}  // namespace hatchery
