#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"

namespace hatchery {
class Slider;
class Text;
class Pets;
class TRebirthPrice;
}  // namespace hatchery

namespace hatchery::scenes {

// What the pieces of the game scene hand each other while it is built. Only raw pointers to scene
// objects are kept by bindings; this struct itself ends with the builder.
struct GameSceneParts {
  Scene* scene = nullptr;
  GameObject* worldView = nullptr;   // the world pictures (canvas)
  GameObject* world = nullptr;       // world-space root: wandering pets, bubble
  GameObject* bottomBar = nullptr;
  GameObject* petsPanel = nullptr;   // the pets panel, named "PetsScrollView"
  GameObject* levelPanel = nullptr;  // "RebirthsPanel"
  GameObject* eggsPanel = nullptr;   // "EggsBuyPanel"
  Slider* hudPriceSlider = nullptr;
  Text* hudLevel = nullptr;
  Text* coinsLabel = nullptr;
  Pets* pets = nullptr;
  TRebirthPrice* levelRebirth = nullptr;
  GameObject* bottomRow2 = nullptr;  // the second row of the bottom bar
  // The panels that open one at a time over the world.
  std::shared_ptr<std::vector<GameObject*>> panels = std::make_shared<std::vector<GameObject*>>();
};

// Shows one panel and hides the others.
void ShowOnly(const std::vector<GameObject*>& panels, GameObject* panel);
// A full-screen root for a panel that opens over the world, one at a time with the others.
GameObject& OverlayPanel(GameSceneParts& parts, std::string name);

void BuildWorld(GameSceneParts& parts);
void BuildHud(GameSceneParts& parts);
void BuildIncomeBar(GameSceneParts& parts);
void BuildPlayingPetsBar(GameSceneParts& parts);
void BuildPetsPanel(GameSceneParts& parts);
void BuildLevelPanel(GameSceneParts& parts);
void BuildBottomBar(GameSceneParts& parts);
void BuildEggsPanel(GameSceneParts& parts);
void BuildManager(GameSceneParts& parts);

}  // namespace hatchery::scenes
