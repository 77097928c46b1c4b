#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace hatchery {
class GameManager;
}

// What the builders of the store, the rating prompt and the social rewards share.
namespace hatchery::scenes {

// A small card centred over a dimmed canvas, as a hidden root of its own named `name`; the dim
// layer takes the clicks around the card. The title leaves the corners free for a close control.
// Returns the card ("<name>Card", 840 wide).
GameObject& PopupCard(Scene& scene, const std::string& name, float height, const std::string& title);

// A full-canvas layer that dims what is under it and takes its clicks.
GameObject& DimLayer(GameObject& root, std::string name);

// The scene's game manager, or an error of the scene.
GameManager& ManagerOf(Scene& scene);

// The two social links with their reward markers, a strip 164 high at `y` of a card 960 wide.
void BuildSocialLinks(GameObject& card, float y, GameManager& manager);

}  // namespace hatchery::scenes
