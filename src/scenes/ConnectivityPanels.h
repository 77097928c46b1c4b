#pragma once
#include "platform/engine/Scene.h"
#include "scenes/Bindings.h"

namespace hatchery::scenes {

// The connectivity and version check of a scene: the checker, the offline panel and the new-version
// notice, small cards over everything else; built last so that they are drawn on top. The offline
// strip stands at `offlineTop` (canvas pixels), where it hides nothing the player needs.
void BuildConnectivityCheck(Scene& scene, float offlineTop);
// The notice's controls: the store page and the close control.
Section ConnectivityBindings();

}  // namespace hatchery::scenes
