#pragma once
#include "scenes/Bindings.h"
#include "scenes/InputBindings.h"

namespace hatchery::scenes {

// What every control of "LoginScene" calls, group by group, and what its text entries call while the
// player types. The README's tables follow them (see their check in the scene tests).
BindingTable LoginSceneBindings();
InputTable LoginSceneInputs();

}  // namespace hatchery::scenes
