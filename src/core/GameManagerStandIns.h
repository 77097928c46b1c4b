#pragma once

namespace hatchery {

class GameManager;

// Steps of the game manager that rest on the cloud records and the rewards: each stand-in keeps its
// step's place in the start-up or the frame and does what the game does without that step, which is
// nothing. The change that builds a step calls it in its place and deletes its stand-in here.
namespace GameManagerStandIn {
// The offline earnings, `setofflineCoins` 1.5 s after start, which also set the world pictures; the
// scene's CoverLiftStandIn sets them meanwhile.
inline void ScheduleOfflineEarnings(GameManager&) {}
// The first save, `OnClickSaveButt`, which starts the autosave cycle.
inline void FirstSave(GameManager&) {}
// The social-media reward marks, `SocialMediaRewardsTrueOrFalse`.
inline void SocialMediaMarks(GameManager&) {}
// The rating prompt's check, `Updaterate`, at the end of every frame.
inline void RatingCheck(GameManager&) {}
}  // namespace GameManagerStandIn

}  // namespace hatchery
