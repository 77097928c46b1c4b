#pragma once

namespace hatchery::ads {

// The strip at the bottom of the canvas that a banner takes while one is on screen, in canvas pixels
// (0 when none is): the scene moves its bottom bar up above it.
namespace BannerArea {
inline constexpr float kStandardHeight = 150;
float Height();
void Set(float height);  // by the network that shows the banner
}  // namespace BannerArea

}  // namespace hatchery::ads
