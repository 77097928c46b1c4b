/*
 * Prepares the scene and then keeps it running along two paths: Update, once a frame, and timed
 * steps that book their own next run with Invoke. Start runs the immediate steps in order and
 * leaves the offline earnings for 1.5 s later. The methods pass little to one another directly;
 * they read and write statics of VarCntrl, GetCurrentTime, sScratchPanel and SlotsManager. The
 * starting panel raised in Awake covers the scene until setWorldImages takes it down.
 */
#include "core/GameManager.h"

#include <string>

#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "pets/SlotsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/Device.h"
#include "platform/ui/UiRefs.h"
#include "rewards/AdScript.h"
#include "rewards/sScratchPanel.h"

namespace hatchery {

HATCHERY_RESET_STATICS(GameManager);

void GameManager::ResetStatics() {
  // Back to 1 rather than 0, because CoinsBar multiplies every payout by it.
  MultCoins = 1.0f;
  timer = 0;
  Review.clear();
  DateString.clear();
  FullDate.clear();
  HHH = MMM = SSS = 0;
}

void GameManager::Awake() {
  Application::vSyncCount = 0;
  Application::targetFrameRate = 30;
  RequireField(StartingPanel, "StartingPanel").SetActive(true);
}

// Every step of the start-up in its order.
void GameManager::Start() {
  if (VarCntrl::tutorial) RequireField(tutorail, "tutorail").SetActive(true);
  ExtendNameHistory();
  Invoke("EverySecondeRealGM", 1.0f, [this] { EverySecondeRealGM(); });
  Invoke("setofflineCoins", 1.5f, [this] { setofflineCoins(); });
  RecordRegion();
  DisplayScratchesRedCircle();
  setNEXTlevelEXP();
  // This first save also starts the autosave cycle. It does nothing unless the save button's idle
  // picture is active.
  OnClickSaveButt();
  SocialMediaRewardsTrueOrFalse();
}

void GameManager::ExtendNameHistory() {
  // A name found anywhere in the history is not added again, so the text does not grow with each
  // start; an empty name adds nothing.
  if (VarCntrl::PlayerOldNames.find(VarCntrl::PlayerName) == std::string::npos)
    VarCntrl::PlayerOldNames += VarCntrl::PlayerName;
}

void GameManager::RecordRegion() {
  VarCntrl::Info_PlayerCountry = Device::RegionName();
  Log::Info(VarCntrl::Info_PlayerCountry);
}

void GameManager::Update() {
  // The clock's one-second step overwrites its saved fields as soon as a date is known, so the
  // payment works from the copy in offlineSaved_.
  if (offlineWaitsForDate_ && GetCurrentTime::HasDate()) PayOffline(offlineSaved_);
  IdleTimer();
  Updaterate();
}

void GameManager::EverySecondeRealGM() {
  VarCntrl::Info_TotalTimePlayed += 1;
  scratchResetTime();
  EggsMaxOpenCountDown();
  Invoke("EverySecondeRealGM", 1.0f, [this] { EverySecondeRealGM(); });
}

void GameManager::scratchResetTime() {
  sScratchPanel::ScratchCountDownerS -= 1;
  // The seconds of the day advance here; GetCurrentTime itself only sets them from a reply and
  // reads them.
  GetCurrentTime::fullTimeSecondes += 1;
  // Only the seconds count down, so the restart at six hours waits until minutes and hours are at
  // 0 or below too.
  if (sScratchPanel::ScratchCountDownerS <= 0 && sScratchPanel::ScratchCountDownerM <= 0 &&
      sScratchPanel::ScratchCountDownerH <= 0)
    sScratchPanel::ScratchCountDownerS = 21600;
  // Midnight: 86399 is followed by 0.
  if (GetCurrentTime::fullTimeSecondes == 86400) GetCurrentTime::fullTimeSecondes = 0;
}

void GameManager::EggsMaxOpenCountDown() {
  if (VarCntrl::AnimalEggTiredTime10 >= 1) VarCntrl::AnimalEggTiredTime10 -= 1;
}

void GameManager::DisplayScratchesRedCircle() {
  GameObject& badge = RequireField(ScratchesRedCircle, "ScratchesRedCircle");
  // The badge needs at least one scratch in hand and a Scratches0to16 of 15 or less.
  if (VarCntrl::Scratches <= 0 || VarCntrl::Scratches0to16 > 15) {
    badge.SetActive(false);
  } else {
    badge.SetActive(true);
    RequireField(TxScratchesRedCircle, "TxScratchesRedCircle").text = std::to_string(VarCntrl::Scratches);
  }
  Invoke("DisplayScratchesRedCircle", 1.0f, [this] { DisplayScratchesRedCircle(); });
}

void GameManager::setNEXTlevelEXP() {
  // Rebuilt from the level each time, so repeated calls do not compound: level 1 gives 2500, level
  // 3 gives 2500 * 5 * 5 = 62500.
  VarCntrl::NextLvLExp = 2500;
  for (int i = 1; i < VarCntrl::LvL; ++i) VarCntrl::NextLvLExp = VarCntrl::NextLvLExp * 5;
}

int GameManager::WorldIndex(int rebirths) {
  // Only exact powers of two match: 8 gives 3, while 6 or 1024 falls through to 9.
  for (int k = 0; k < 10; ++k)
    if (rebirths == 1 << k) return k;
  return 9;
}

const Sprite& GameManager::WorldBackground(int k) const {
  // Pointers spare copying ten sprites on each call. An index outside 0 to 9 makes at() throw;
  // WorldIndex stays within that range.
  const std::array<const Sprite*, 10> all{&WorldBG0, &WorldBG1, &WorldBG2, &WorldBG3, &WorldBG4,
                                          &WorldBG5, &WorldBG6, &WorldBG7, &WorldBG8, &WorldBG9};
  return *all.at(static_cast<std::size_t>(k));
}

const Sprite& GameManager::WorldFront(int k) const {
  const std::array<const Sprite*, 10> all{&WorldFront0, &WorldFront1, &WorldFront2, &WorldFront3,
                                          &WorldFront4, &WorldFront5, &WorldFront6, &WorldFront7,
                                          &WorldFront8, &WorldFront9};
  return *all.at(static_cast<std::size_t>(k));
}

void GameManager::setWorldImages() {
  const int k = WorldIndex(VarCntrl::Rebirths);
  RequireField(WorldTOP, "WorldTOP").sprite = WorldFront(k);
  RequireField(WorldBG, "WorldBG").sprite = WorldBackground(k);
  // Comes last, so the panel is lifted only once both pictures are in place.
  RequireField(StartingPanel, "StartingPanel").SetActive(false);
}

void GameManager::callersetWorldImages() {
  Invoke("setWorldImages", 0.5f, [this] { setWorldImages(); });
}

void GameManager::MouseDelete() { SlotsManager::MouseStats = "Deleting"; }
void GameManager::MouseSelect() { SlotsManager::MouseStats = "Selecting"; }
void GameManager::Mousee() {
  // From any mode other than "Selecting", scratching included, this returns to "Selecting".
  SlotsManager::MouseStats = SlotsManager::MouseStats == "Selecting" ? "Deleting" : "Selecting";
}

void GameManager::MouseScratch() {
  // Scratching can be entered only from "Selecting"; a press while deleting just goes back to
  // selecting.
  if (VarCntrl::Scratches > 0 && SlotsManager::MouseStats == "Selecting") {
    SlotsManager::MouseStats = "Scratching";
    FindText("TxScratchButt").text = "Choose a Reward to Scratch!";
  } else {
    SlotsManager::MouseStats = "Selecting";
    FindText("TxScratchButt").text = "Scratch!";
  }
}

void GameManager::TimerTo0() { timer = 0; }

void GameManager::OpenLINK(std::string_view address) { Device::OpenURL(address); }

// Movement holds the timer at 0 until 0.1 s after it stops; an interstitial is allowed once per idle
// period, since the timer restarts only while the flag is clear.
void GameManager::IdleTimer() {
  timer += Time::deltaTime();
  if (Input::GetAxis("Mouse X") != 0 || Input::GetAxis("Mouse Y") != 0) {
    Invoke("TimerTo0", 0.1f, [this] { TimerTo0(); });
    GameObject& man = RequireField(LuckyMan, "LuckyMan");
    GameObject& lite = RequireField(LuckyManLite, "LuckyManLite");
    // The two figures stand in for each other: movement shows the lite one, and over a second of
    // idling brings back the other. When both are hidden, neither is shown.
    if (man.activeSelf() || lite.activeSelf()) {
      man.SetActive(false);
      lite.SetActive(true);
    }
  }
  if (timer > 1 && RequireField(LuckyManLite, "LuckyManLite").activeSelf()) {
    RequireField(LuckyMan, "LuckyMan").SetActive(true);
    LuckyManLite->SetActive(false);
  }
  if (timer > timeOut && !AdScript::CanSeeAd) {
    AdScript::CanSeeAd = true;
    timer = 0;
  }
}

}  // namespace hatchery
