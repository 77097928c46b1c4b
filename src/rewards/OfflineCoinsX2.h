#pragma once
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The doubled offline coins, which a rewarded video or the offer's close after its end pay: the coins
// waiting to be collected double once, the mark shows it, and the amount label follows.
namespace OfflineCoinsX2 {
// False, changing nothing, when the mark shows that they were doubled already.
bool DoubleOnce(GameObject& mark, Text& amount);
}  // namespace OfflineCoinsX2

}  // namespace hatchery
