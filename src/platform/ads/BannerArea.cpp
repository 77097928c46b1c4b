#include "platform/ads/BannerArea.h"

namespace hatchery::ads::BannerArea {
namespace {
float height = 0;  // the stand-in sets it back to 0 when it is replaced
}

float Height() { return height; }
void Set(float h) { height = h; }

}  // namespace hatchery::ads::BannerArea
