#pragma once
#include "platform/engine/Component.h"

namespace hatchery::scenes {

// Marks the root of a panel that opens over the world, one such panel at a time.
class OverlayPanelRoot : public Component {};

}  // namespace hatchery::scenes
