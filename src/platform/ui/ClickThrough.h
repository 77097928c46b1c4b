#pragma once
#include "platform/engine/Component.h"

namespace hatchery {

// Marks a picture (and everything under it) as not catching pointer clicks, so a control below it
// still gets them: pop-ups, bubbles and wandering pets drawn over the game's buttons.
class ClickThrough : public Component {};

}  // namespace hatchery
