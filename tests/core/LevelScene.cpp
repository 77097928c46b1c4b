/*
 * Assembles the level tests' scene by running the scene builders over one shared parts record,
 * then wires the income section and opens the level panel.
 */
#include "LevelScene.h"

#include "platform/engine/GameObject.h"
#include "scenes/GameSceneBindings.h"

namespace hatchery::test {

scenes::GameSceneParts BuildLevelScene(Scene& scene) {
  scenes::GameSceneParts parts;
  parts.scene = &scene;
  scenes::BuildWorld(parts);
  scenes::BuildHud(parts);
  scenes::BuildIncomeBar(parts);
  scenes::BuildPlayingPetsBar(parts);
  scenes::BuildLevelPanel(parts);
  scenes::Wire(scene, scenes::GameSceneSection("IncomeArea"));
  parts.levelPanel->SetActive(true);
  return parts;
}

}  // namespace hatchery::test
