/*
 * Runs the scratch panel: its countdown, its prize picture and the reset of the card. The
 * countdown sits in static hour, minute and second fields that FixedUpdate normalises, while a
 * separate one-second loop writes them as text. Opening the panel goes through setSecondes, which
 * also brings up the reset panel when ScratchToReset is set and cells were opened.
 * ResetScratchPanel then clears the period's state, but leaves the drawing of the new card to
 * ObjReward through CanReset.
 */
#include "rewards/sScratchPanel.h"

#include <string>

#include "core/GameManager.h"
#include "core/GetCurrentTime.h"
#include "core/VarCntrl.h"
#include "platform/ads/MediationNetwork.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/Configuration.h"
#include "rewards/ObjReward.h"
#include "rewards/ScratchColours.h"

namespace hatchery {

HATCHERY_RESET_STATICS(sScratchPanel);

void sScratchPanel::ResetStatics() {
  ScratchCountDownerH = ScratchCountDownerM = ScratchCountDownerS = 0;
  // The period ends are 6:00, 12:00 and 18:00 in seconds of the day (6 * 3600 = 21600), and 0 for
  // midnight.
  ScratchEndTime1 = 21600;
  ScratchEndTime2 = 43200;
  ScratchEndTime3 = 64800;
  ScratchEndTime4 = 0;
  ScratchToReset = false;
}

namespace {
// A part below 10 gets a leading "0", negative parts too: -1 reads 0-1.
std::string Part(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
std::string Opened() { return std::to_string(VarCntrl::Scratches0to16) + "/16"; }
std::string Collected() { return "+" + std::to_string(VarCntrl::GemsRewardScratch); }
}  // namespace

void sScratchPanel::Start() {
  RequireField(TxScratchTimeCountDown, "TxScratchTimeCountDown").text = "Loading...";
  RequireField(Tx20Gem, "Tx20Gem").text = Collected();
}

void sScratchPanel::FixedUpdate() {
  int& h = ScratchCountDownerH;
  int& m = ScratchCountDownerM;
  int& s = ScratchCountDownerS;
  // One branch runs per step, seconds before minutes. A countdown of 21600 seconds takes 360 steps
  // to become 360 minutes and six more to become 6 hours. Each move keeps the total, so
  // SecondsLeft is right in between.
  if (s >= 60) {
    s -= 60;
    m += 1;
  } else if (m >= 60) {
    m -= 60;
    h += 1;
  } else if (h >= 24) {
    Log::Info("24 H");
  } else if (s < 0 && m > 0) {
    // Borrows a minute: 0:05:-1 becomes 0:04:59.
    s += 60;
    m -= 1;
    Log::Info("+1 M");
  } else if (s < 0 && m == 0 && h > 0) {
    s += 60;
    // The borrowed hour is split into 59 minutes and 60 seconds, so 1:00:-1 becomes 0:59:59.
    m += 59;
    h -= 1;
    Log::Info("+1 M");
  } else if (m < 0 && h > 0) {
    m += 60;
    h -= 1;
    Log::Info("+1 H");
  } else if (h < 0) {
    Log::Info("00 H");
  }
}

void sScratchPanel::setSecondes() {
  const int k = GameManager::WorldIndex(VarCntrl::Rebirths);  // the prize's egg follows the multiplier
  Image& prize = RequireField(MythixPetReward, "MythixPetReward");
  prize.sprite = MythicPets[static_cast<std::size_t>(k)];
  if (VarCntrl::PetsTaken(k)[4] == 1) prize.color = ScratchColours::White;
  const bool full = VarCntrl::AvaliableReward && VarCntrl::Scratches0to16 == 16;
  RequireField(MythicPetRewardPanel, "MythicPetRewardPanel").color =
      full ? ScratchColours::Green : ScratchColours::Gray;
  // One refresh loop for the component's life, however often the panel opens.
  if (IsInvoking("setScatchTextCountDownerTime"))
    WriteCountdown();
  else
    setScatchTextCountDownerTime();
  // A card with no cell opened has nothing to reset, so the panel stays closed for it.
  if (ScratchToReset && VarCntrl::Scratches0to16 > 0) {
    RequireField(ResetPanel, "ResetPanel").SetActive(true);
    // The delay lets the flag be raised below before setButtColors reads it. Run at once, it could
    // show the reset button green while a part-opened card still has something to collect.
    Invoke("setButtColors", 0.1f, [this] { setButtColors(); });
    // Lets a part-opened card be collected at the period's end. A full one is left out, since its
    // flag went up with the sixteenth cell and may already have been collected.
    if (VarCntrl::Scratches0to16 <= 15) VarCntrl::AvaliableReward = true;
  }
  RequireField(TxAvailableScratches, "TxAvailableScratches").text = std::to_string(VarCntrl::Scratches);
}

void sScratchPanel::setScatchTextCountDownerTime() {
  // Scheduled first: a missing label must not end the loop.
  Invoke("setScatchTextCountDownerTime", 1.0f, [this] { setScatchTextCountDownerTime(); });
  // Reads the countdown afresh on each pass, so the text follows changes made to the fields
  // between passes.
  WriteCountdown();
}

// While the seconds still hold whole minutes the text stays as it is, "Loading..." after a fresh load;
// so it does while the server clock has not answered, since the countdown then stands for no time.
void sScratchPanel::WriteCountdown() {
  if (ScratchCountDownerS > 59 || !GetCurrentTime::HasDate()) return;
  RequireField(TxScratchTimeCountDown, "TxScratchTimeCountDown").text =
      Part(ScratchCountDownerH) + ":" + Part(ScratchCountDownerM) + ":" + Part(ScratchCountDownerS);
}

void sScratchPanel::setButtColors() {
  // The two buttons take opposite colours: while there is something to collect the reset is gray,
  // and ResetScratchPanel refuses to run until ObjReward::ReceviceReward turns it green.
  const bool collectFirst = VarCntrl::AvaliableReward && VarCntrl::GemsRewardScratch > 0;
  RequireField(ButtReward0to16, "ButtReward0to16").color =
      collectFirst ? ScratchColours::Green : ScratchColours::Gray;
  RequireField(ButtResetRewards, "ButtResetRewards").color =
      collectFirst ? ScratchColours::Gray : ScratchColours::Green;
}

void sScratchPanel::ResetScratchPanel() {
  if (!ScratchToReset || RequireField(ButtResetRewards, "ButtResetRewards").color != ScratchColours::Green)
    return;
  // With both counts at zero, VideoOffers starts again with the mediation network's videos and
  // reaches the engine maker's after two of them.
  VarCntrl::MaxIronsourceRewardedVideo = 0;
  VarCntrl::MaxUnityRewardedVideo = 0;
  // Only a request: the cells keep their old kinds until ObjReward::Start next runs and draws new
  // ones.
  ObjReward::CanReset = true;
  ScratchToReset = false;
  VarCntrl::Scratches0to16 = 0;
  RequireField(Tx20Gem, "Tx20Gem").text = Collected();
  // Written after the count is zeroed, so the label reads 0/16.
  RequireField(TxReward0to16, "TxReward0to16").text = Opened();
  // True means covered; RewardHider::Refresh would hide the cover of a cell left false.
  VarCntrl::ScratchHiders.fill(true);
  // The new period allows its rewarded videos again.
  ads::MediationNetwork::Instance().Init(Configuration::Get("MediationAppKey"),
                                         ads::MediationNetwork::kRewardedVideo);
  RequireField(ResetPanel, "ResetPanel").SetActive(false);
  VarCntrl::AvaliableReward = false;
}

}  // namespace hatchery
