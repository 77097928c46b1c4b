#pragma once
#include <string_view>

#include "platform/engine/SceneRefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The component's own label, taken when it started.
inline Text& OwnLabel(Text* label, const GameObject& owner) { return OwnComponent(label, owner, "label"); }

// Labels and pictures found by name at each use.
inline Text& FindText(std::string_view name) { return FindComponent<Text>(name); }
inline Image& FindImage(std::string_view name) { return FindComponent<Image>(name); }

}  // namespace hatchery
