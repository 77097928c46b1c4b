/*
 * Returns the panel's own flag by reference, so a copy back changes it.
 */
#include "online/PlayerData.h"

#include "rewards/sScratchPanel.h"

namespace hatchery {

bool& ScratchToResetState() { return sScratchPanel::ScratchToReset; }

}  // namespace hatchery
