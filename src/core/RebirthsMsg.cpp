/*
 * Rewrites two level-up labels every frame; the doubled multiplier comes from the same
 * WrappingDouble that TRebirthPrice::PayForRebirth applies, so the number announced is the number
 * granted.
 */
#include "core/RebirthsMsg.h"

#include "core/VarCntrl.h"
#include "core/WrappingInt.h"
#include "platform/engine/SceneRefs.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Text.h"

namespace hatchery {

void RebirthsMsg::Start() { text = GetComponent<Text>(); }

void RebirthsMsg::Update() {
  ReReMsg = static_cast<float>(VarCntrl::Rebirths);
  RequireField(text, "text").text = "Now You Will Increase your Coins Earnings from x" +
                                    NumberText::N0(VarCntrl::Rebirths) + " to x" +
                                    NumberText::N0(WrappingDouble(VarCntrl::Rebirths));
}

void RebirthsMsg2::Start() { text = GetComponent<Text>(); }

void RebirthsMsg2::Update() {
  // PayForRebirth adds its own literal 10 to the gems, so the two must change together.
  ReReMsg2 = 10;
  RequireField(text, "text").text = "FREE BONUS! +" + NumberText::N0(10);
}

}  // namespace hatchery
