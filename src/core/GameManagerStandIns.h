#pragma once

namespace hatchery {

class GameManager;

// Steps of the game manager that rest on the cloud records: each stand-in keeps its
// step's place in the start-up or the frame and does what the game does without that step, which is
// nothing. The change that builds a step calls it in its place and deletes its stand-in here.
namespace GameManagerStandIn {
// The offline earnings, `setofflineCoins` 1.5 s after start, which also set the world pictures; the
// scene's CoverLiftStandIn sets them meanwhile.
inline void ScheduleOfflineEarnings(GameManager&) {}
// The first save, `OnClickSaveButt`, which starts the autosave cycle.
inline void FirstSave(GameManager&) {}
}  // namespace GameManagerStandIn

}  // namespace hatchery
