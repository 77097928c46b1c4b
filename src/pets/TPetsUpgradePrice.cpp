/*
 * Polls the selection flags every frame and writes the selected slot's upgrade price, formatted by
 * AmountFormat, into its own label. With nothing selected, the label keeps its last text.
 */
#include "pets/TPetsUpgradePrice.h"

#include "data/AmountFormat.h"
#include "pets/ButtUpgrade.h"
#include "pets/Pets.h"
#include "platform/ui/UiRefs.h"

namespace hatchery {

void TPetsUpgradePrice::Start() { text_ = GetComponent<Text>(); }

void TPetsUpgradePrice::Update() {
  for (std::size_t i = 0; i < Pets::oSelected.size(); ++i) {
    if (!Pets::oSelected[i]) continue;
    Text& label = OwnLabel(text_, gameObject());
    if (Pets::lvl[i] >= ButtUpgrade::kMaxLevel) {
      label.text = "MAX";
      continue;
    }
    const float price = Pets::Upgradelvlprice[i];
    float divisor = 1;
    const char* suffix = "";
    // A price for which Band returns false is kept undivided.
    BMtUpgradelvlprice = AmountFormat::Band(price, divisor, suffix) ? price / divisor : price;
    if (auto shown = AmountFormat::Text(price)) label.text = std::move(*shown);
  }
}

}  // namespace hatchery
