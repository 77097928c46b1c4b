// The game manager and the clock with their scene objects: the cover, the tutorial panel, the lucky
// figure, the scratch panel's button with its badge, and the world pictures of the ten multipliers.
#include <array>
#include <string>

#include "core/GameManager.h"
#include "core/GetCurrentTime.h"
#include "core/GetCurrentTimeTest.h"
#include "platform/ui/ClickThrough.h"
#include "scenes/GameSceneParts.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

void SetWorldSprites(GameManager& gm) {
  std::array<Sprite*, 10> backgrounds = {&gm.WorldBG0, &gm.WorldBG1, &gm.WorldBG2, &gm.WorldBG3,
                                         &gm.WorldBG4, &gm.WorldBG5, &gm.WorldBG6, &gm.WorldBG7,
                                         &gm.WorldBG8, &gm.WorldBG9};
  std::array<Sprite*, 10> fronts = {&gm.WorldFront0, &gm.WorldFront1, &gm.WorldFront2, &gm.WorldFront3,
                                    &gm.WorldFront4, &gm.WorldFront5, &gm.WorldFront6, &gm.WorldFront7,
                                    &gm.WorldFront8, &gm.WorldFront9};
  for (std::size_t k = 0; k < 10; ++k) {
    *backgrounds[k] = Sprite{"WorldBG" + std::to_string(k)};
    *fronts[k] = Sprite{"WorldFront" + std::to_string(k)};
  }
}

}  // namespace

void BuildManager(GameSceneParts& parts) {
  Scene& scene = *parts.scene;
  GameObject& object = scene.CreateObject("GameManager");
  auto& gm = object.AddComponent<GameManager>();
  auto& clock = object.AddComponent<GetCurrentTime>();
  clock.ScratchPanel = parts.scratchPanel;
  clock.oResetScratchPanel = parts.scratchResetPanel;
  object.AddComponent<GetCurrentTimeTest>();
  SetWorldSprites(gm);
  gm.WorldBG = parts.worldBackground;
  gm.WorldTOP = parts.worldFront;

  // The lucky figure stands in the world; its light form shows while the pointer moves.
  GameObject& man = Picture(*parts.worldView, "LuckyMan", 640, 600, 170, 170, "LuckyMan");
  GameObject& lite = Picture(*parts.worldView, "LuckyManLite", 640, 600, 170, 170, "LuckyManLite");
  lite.SetActive(false);
  gm.LuckyMan = &man;
  gm.LuckyManLite = &lite;

  // The scratch panel's button; its badge counts the scratches.
  GameObject& row = *parts.bottomRow2;
  GameObject& scratch =
      TextButton(row, "ScratchPanelButt", Row2X(0), 0, kRow2Width, 120, "Scratch", Style::Magenta, "", 34);
  // Above the caption's letters, standing out at the corner.
  GameObject& badge = Panel(scratch, "ScratchesRedCircle", kRow2Width - 50, -18, 56, 56, Style::Red);
  badge.AddComponent<ClickThrough>();
  GameObject& count =
      Label(badge, "TxScratchesRedCircle", 0, 0, 56, 56, "", 30, Color::White(), Text::Align::Center, true);
  gm.ScratchesRedCircle = &badge;
  gm.TxScratchesRedCircle = &TextOf(count);

  // The tutorial panel, shown while the tutorial flag is set.
  GameObject& tutorial = scene.CreateObject("TutorialPanel");
  tutorial.transform.size = {1080, 1920};
  tutorial.AddComponent<ClickThrough>();
  tutorial.SetActive(false);
  gm.tutorail = &tutorial;

  // The cover, on top of everything until the world pictures are set.
  GameObject& cover =
      Panel(scene.CreateObject("Cover"), "StartingPanel", 0, 0, 1080, 1920, Color::FromBytes(24, 20, 44), "");
  Picture(cover, "CoverEgg", 390, 620, 300, 380, "PlantsEgg");
  Label(cover, "CoverTitle", 0, 1040, 1080, 140, "Hatchery", 100, Style::Gold, Text::Align::Center, true);
  Label(cover, "CoverText", 0, 1190, 1080, 80, "Loading...", 44);
  gm.StartingPanel = &cover;
}

}  // namespace hatchery::scenes
