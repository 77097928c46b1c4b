#pragma once
#include "platform/engine/Scene.h"
#include "scenes/GameSceneParts.h"

namespace hatchery::test {

// Into a test's scene: the game scene's world, head-up display, income bar (wired), playing-pets bar
// and level panel, built as the game scene builds them, with the level panel open.
scenes::GameSceneParts BuildLevelScene(Scene& scene);

}  // namespace hatchery::test
