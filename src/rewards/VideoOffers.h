#pragma once
#include "core/VarCntrl.h"

namespace hatchery {

// When the scratch panel offers a rewarded video: a card has 16 cells, so the scratches held and the
// cells already opened may add up to 15 at most. A period offers two videos of the mediation network,
// then two of the engine maker's ad service.
namespace VideoOffers {
inline int Sum() { return VarCntrl::Scratches + VarCntrl::Scratches0to16; }
inline bool Room() { return Sum() <= 15; }
inline bool Mediation() { return VarCntrl::MaxIronsourceRewardedVideo <= 1 && Room(); }
inline bool EngineMaker() {
  return VarCntrl::MaxIronsourceRewardedVideo >= 2 && VarCntrl::MaxUnityRewardedVideo <= 1 && Room();
}
// Scratches a finished video gives.
inline constexpr int kScratchesPerVideo = 4;
}  // namespace VideoOffers

}  // namespace hatchery
