#pragma once

namespace hatchery {

class GameManager;

// Steps of the game manager that rest on the rewards: each stand-in keeps its
// step's place in the start-up or the frame and does what the game does without that step, which is
// nothing. The change that builds a step calls it in its place and deletes its stand-in here.
namespace GameManagerStandIn {
// The social-media reward marks, `SocialMediaRewardsTrueOrFalse`.
inline void SocialMediaMarks(GameManager&) {}
// The rating prompt's check, `Updaterate`, at the end of every frame.
inline void RatingCheck(GameManager&) {}
}  // namespace GameManagerStandIn

}  // namespace hatchery
