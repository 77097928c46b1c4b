#pragma once
#include "scenes/Bindings.h"
#include "scenes/GameSceneParts.h"

namespace hatchery::scenes {

// A rate button in the world's corner that opens the game's store page (the setting `StorePageUrl`)
// through `GameManager.OpenLINK`.
void BuildStorePageLink(GameSceneParts& parts);  // needs the world
Section StorePageLink();

}  // namespace hatchery::scenes
