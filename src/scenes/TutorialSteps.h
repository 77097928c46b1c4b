#pragma once
#include "scenes/Bindings.h"
#include "scenes/GameSceneParts.h"

namespace hatchery::scenes {

// The tutorial of "GameScene": eight arrows, each beside the control it points at and shown with that
// control's part of the scene (the first one in the tutorial panel), and the step each control passes.

// Needs every control an arrow points at and the tutorial panel, so it runs after the other builders.
void BuildTutorial(GameSceneParts& parts);
// Adds each step's call at the end of the row of the control that passes it.
void AddTutorialSteps(BindingTable& table);

}  // namespace hatchery::scenes
