/*
 * Builds popups as inactive roots, each with a dim layer added before its card, and looks up the
 * scene's GameManager for other builders.
 */
#include "scenes/RewardsKit.h"

#include "core/GameManager.h"
#include "platform/engine/Errors.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {

GameObject& DimLayer(GameObject& root, std::string name) {
  return Panel(root, std::move(name), 0, 0, 1080, 1920, Color::FromBytes(6, 6, 14, 170), "");
}

GameObject& PopupCard(Scene& scene, const std::string& name, float height, const std::string& title) {
  GameObject& root = scene.CreateObject(name);
  root.transform.size = {1080, 1920};
  DimLayer(root, name + "Dim");
  // Centred on the 1080 x 1920 canvas: a height of 600 gives y = (1920 - 600) / 2 = 660, with 120
  // free on both sides.
  GameObject& card = Panel(root, name + "Card", 120, (1920 - height) / 2, 840, height, Style::Card);
  if (!title.empty())
    Label(card, name + "Title", 110, 24, 620, 80, title, 50, Color::White(), Text::Align::Center, true);
  root.SetActive(false);
  return card;
}

GameManager& ManagerOf(Scene& scene) {
  GameObject* object = scene.FindIncludingInactive("GameManager");
  if (!object) throw MissingObjectError("GameManager");
  return object->RequireComponent<GameManager>();
}

}  // namespace hatchery::scenes
