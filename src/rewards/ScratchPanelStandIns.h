#pragma once

namespace hatchery {

class sScratchPanel;

// The scratch panel's step that rests on the rewarded videos: the stand-in keeps its place in the
// card's reset and does what the game does without videos, which is nothing. The change that builds
// the videos calls the step in its place and deletes this stand-in.
namespace ScratchPanelStandIn {
// The ad-mediation network initialised again for rewarded videos, as a new period allows two more.
inline void InitialiseRewardedVideos(sScratchPanel&) {}
}  // namespace ScratchPanelStandIn

}  // namespace hatchery
