/*
 * Puts the static player state of VarCntrl on screen by polling it every frame, so code that
 * changes an amount has nobody to notify. Coins and gems go through AmountFormat, which may
 * decline to give a text, while the multiplier and trophies are formatted here. TextCoins is the
 * exception to plain reading, because from level 10 on it also writes the coins back.
 */
#include "core/HeadUpCounters.h"

#include "core/VarCntrl.h"
#include "data/AmountFormat.h"
#include "platform/engine/SceneRefs.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Text.h"

namespace hatchery {

namespace {
// The single-precision value nearest to 1.8e19.
constexpr float kUnlimitedCoins = 1.8e19f;

// An amount with no text (not a number) leaves the label as it was.
void ShowAmount(Text* label, float amount) {
  if (auto shown = AmountFormat::Text(amount)) RequireField(label, "text").text = std::move(*shown);
}
}  // namespace

void TextCoins::Start() { text = GetComponent<Text>(); }

void TextCoins::Refresh() {
  if (VarCntrl::LvL <= 9) {
    Gems = VarCntrl::Coins;
    ShowAmount(text, VarCntrl::Coins);
  } else {
    // Formatted as an amount this would read 18.00s (1.8e19 / 1e18), hence the fixed text below.
    VarCntrl::Coins = kUnlimitedCoins;
    RequireField(text, "text").text = " INFINITY";
  }
}

void TextReCoins::Start() { text = GetComponent<Text>(); }

void TextReCoins::Update() {
  ReReCoins = VarCntrl::Gems;
  ShowAmount(text, VarCntrl::Gems);
}

void TextRebirths::Start() { text = GetComponent<Text>(); }

void TextRebirths::Update() {
  const int r = VarCntrl::Rebirths;
  // Past 999999999 neither branch runs, and the label keeps its last text.
  if (r < 1000000) {
    ReRebirths = static_cast<float>(r);
    RequireField(text, "text").text = NumberText::N0(r);
  } else if (r <= 999999999) {
    // The integer quotient: 1500000 shows as 1.00M.
    ReRebirths = static_cast<float>(r / 1000000);
    RequireField(text, "text").text = NumberText::F2(ReRebirths) + "M";
  }
}

void TextRebirths::Save() { RequireField(text, "text").text = NumberText::N0(VarCntrl::Rebirths); }

void TextTrophys::Update() { RequireField(text, "text").text = NumberText::General(VarCntrl::Trophys); }

}  // namespace hatchery
