// "GameScene": the world, the head-up display, the income bar, the playing pets and the panels.
#include "core/VarCntrl.h"
#include "platform/engine/Scene.h"
#include "scenes/BackKeyPanels.h"
#include "scenes/ConnectivityPanels.h"
#include "scenes/GameSceneBindings.h"
#include "scenes/GameSceneParts.h"
#include "scenes/OverlayPanelRoot.h"
#include "scenes/PointerModeBar.h"
#include "scenes/RowLayout.h"
#include "scenes/SceneKit.h"
#include "scenes/StorePageLink.h"
#include "scenes/TutorialSteps.h"

namespace hatchery::scenes {

GameObject& OverlayPanel(GameSceneParts& parts, std::string name) {
  GameObject& root = parts.scene->CreateObject(std::move(name));
  root.transform.size = {1080, 1920};
  root.AddComponent<OverlayPanelRoot>();
  // The world, the income bar and the playing pets dim behind the panel; the head-up display and the
  // bottom bar stay as they are.
  Panel(root, root.name() + "Dim", 0, 140, 1080, 1460, Style::Dim, "");
  return root;
}

namespace {

void BuildGameScene(Scene& scene) {
  GameSceneParts parts;
  parts.scene = &scene;

  GameObject& state = scene.CreateObject("PlayerState");
  state.AddComponent<VarCntrl>();

  BuildWorld(parts);
  BuildStorePageLink(parts);
  BuildHud(parts);
  BuildIncomeBar(parts);
  BuildWanderingPets(parts);
  BuildPlayingPetsBar(parts);
  FollowPlayingPlaces(parts);
  parts.bottomBar = &scene.CreateObject("BottomBar");
  BuildPetsPanel(parts);
  BuildPointerModeBar(parts);
  BuildLevelPanel(parts);
  BuildEggsPanel(parts);
  BuildScratchPanel(parts);
  BuildBottomBar(parts);
  BuildSettingsPanel(parts);
  BuildManager(parts);
  BuildSaving(parts);
  BuildStorePanel(parts);
  BuildSocialPanels(parts);
  BuildRatingPrompt(parts);
  BuildLeaderboard(parts);
  BuildDeveloperTools(parts);
  SpreadRow(*parts.bottomRow2);  // every part's button in it has room
  BuildTutorial(parts);
  BuildAds(parts);
  BuildX2Offer(parts);
  BuildConnectivityCheck(scene, 150);  // under the head-up bar
  BuildBackKey(parts);
  BuildBannerRoom(parts);
  Wire(scene, GameSceneBindings());
}

const SceneRegistration registration("GameScene", BuildGameScene);

}  // namespace
}  // namespace hatchery::scenes
