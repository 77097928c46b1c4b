#pragma once
#include <string>
#include <vector>

#include "platform/engine/Scene.h"

namespace hatchery {
class CoinsBar;
class Image;
class Slider;
class SpriteRenderer;
class Text;
}  // namespace hatchery

namespace hatchery::scenes {

class WanderingPet;

// What the pieces of the game scene hand each other while it is built: the layout and the references
// the components keep. What the controls call is the bindings table (GameSceneBindings.h). Only raw
// pointers to scene objects are kept; this struct itself ends with the builder.
struct GameSceneParts {
  Scene* scene = nullptr;
  GameObject* worldView = nullptr;            // the world's front layer and figures (canvas)
  SpriteRenderer* worldBackground = nullptr;  // in the world, sized by the camera fit
  Image* worldFront = nullptr;
  GameObject* world = nullptr;  // world-space root: wandering pets, bubble
  std::vector<WanderingPet*> wanderingPets;
  std::vector<Image*> playingPlaces;  // "PetPlaying0" ... "PetPlaying29"
  GameObject* bottomBar = nullptr;
  GameObject* bottomRow2 = nullptr;  // the second row of the bottom bar
  GameObject* petsPanel = nullptr;   // the pets panel, named "PetsScrollView"
  GameObject* levelPanel = nullptr;  // "RebirthsPanel"
  GameObject* eggsPanel = nullptr;   // "EggsBuyPanel"
  Slider* hudPriceSlider = nullptr;
  Text* hudPriceText = nullptr;  // coins to the next level, on the price bar
  CoinsBar* hudCoinsBar = nullptr;
  Text* hudLevel = nullptr;
  Text* coinsLabel = nullptr;

  // "ScratchPanel" and its reset panel, which the clock shows at a period end.
  GameObject* scratchPanel = nullptr;
  GameObject* scratchResetPanel = nullptr;
};

// The bottom bar's second row holds four buttons of kRow2Width, at places 0 to 3 from the left: the
// scratch panel's, the store's, the settings' and the save button.
inline constexpr float kRow2Width = 250;
inline constexpr float Row2X(int place) { return 20 + static_cast<float>(place) * (1040 - kRow2Width) / 3; }

// A full-screen root for a panel that opens over the world, one at a time with the others.
GameObject& OverlayPanel(GameSceneParts& parts, std::string name);

// The builders, in the order the scene runs them. Each names what it needs from the ones before.
void BuildWorld(GameSceneParts& parts);  // the world's background, with the camera fit, and front layer
void BuildHud(GameSceneParts& parts);
void BuildIncomeBar(GameSceneParts& parts);      // needs the world and the coins label
void BuildWanderingPets(GameSceneParts& parts);  // needs the world
void BuildPlayingPetsBar(GameSceneParts& parts);
void FollowPlayingPlaces(GameSceneParts& parts);  // needs the wandering pets and the playing places
void BuildPetsPanel(GameSceneParts& parts);
void BuildLevelPanel(GameSceneParts& parts);  // needs the head-up price bar, its text and the level label
void BuildEggsPanel(GameSceneParts& parts);
void BuildScratchPanel(GameSceneParts& parts);
void BuildBottomBar(GameSceneParts& parts);       // needs the pets panel
void BuildSettingsPanel(GameSceneParts& parts);   // needs the bottom bar's second row
void BuildManager(GameSceneParts& parts);         // needs the world, the bottom bar's second row
                                                  // and the scratch panel
void BuildStorePanel(GameSceneParts& parts);      // needs the manager and the bottom bar's second row
void BuildRatingPrompt(GameSceneParts& parts);    // needs the manager
void BuildSocialPanels(GameSceneParts& parts);    // needs the manager
void BuildSaving(GameSceneParts& parts);          // needs the manager, the head-up bar, the bottom bar
void BuildAds(GameSceneParts& parts);             // needs the scratch panel
void BuildX2Offer(GameSceneParts& parts);         // needs the ads, the manager and the offline panel
void BuildBannerRoom(GameSceneParts& parts);      // needs the bottom bars, the tutorial and every panel
void BuildLeaderboard(GameSceneParts& parts);     // needs the bottom bar's second row
void BuildDeveloperTools(GameSceneParts& parts);  // needs the world

}  // namespace hatchery::scenes
