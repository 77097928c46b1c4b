#include "core/GetCurrentTime.h"

#include <cstdint>
#include <vector>

#include "core/TimeReply.h"
#include "core/VarCntrl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/Configuration.h"
#include "platform/text/NumberText.h"
#include "platform/web/WebGet.h"
#include "rewards/sScratchPanel.h"

namespace hatchery {

HATCHERY_RESET_STATICS(GetCurrentTime);

void GetCurrentTime::ResetStatics() {
  Y = M = D = h = m = s = 0;
  fullTimeSecondes = 0;
  ScrachEndTimeToData = 0;
  YToData = MToData = DToData = hToData = mToData = sToData = 0;
  LastCurrentTimeToData = 0;
}

GetCurrentTime::GetCurrentTime() : url(Configuration::Get("TimeServiceUrl")) {}

void GetCurrentTime::Start() {
  sScratchPanel::ScratchCountDownerH = 0;
  sScratchPanel::ScratchCountDownerM = 0;
  sScratchPanel::ScratchCountDownerS = 0;
  StartCoroutine(GetDateTime());
  Invoke("ResetScratchPanel", 1.0f, [this] { ResetScratchPanel(); });
}

Routine GetCurrentTime::GetDateTime() {
  std::string reply = co_await WebGet(url);
  ParseReply(reply);
}

// A reply that lacks a part stops at it: what was parsed before keeps its new value.
void GetCurrentTime::ParseReply(std::string_view reply) {
  using TimeReply::ParseIntOrZero;
  timeData.assign(reply);
  const std::vector<std::string_view> halves = TimeReply::Split(reply, '/');
  if (halves.size() < 2) return;
  const std::vector<std::string_view> time = TimeReply::Split(halves[1], ':');
  const std::vector<std::string_view> date = TimeReply::Split(halves[0], '-');
  int* const fields[] = {&h, &m, &s, &Y, &M, &D};
  const std::string_view* const parts[] = {
      time.size() > 0 ? &time[0] : nullptr, time.size() > 1 ? &time[1] : nullptr,
      time.size() > 2 ? &time[2] : nullptr, date.size() > 2 ? &date[2] : nullptr,
      date.size() > 1 ? &date[1] : nullptr, date.size() > 0 ? &date[0] : nullptr,
  };
  for (int i = 0; i < 6; ++i) {
    if (!parts[i]) return;
    *fields[i] = ParseIntOrZero(*parts[i]);
  }
  // Wraps like a 32-bit counter on absurd numbers instead of overflowing.
  fullTimeSecondes = static_cast<int>(std::int64_t{h} * 3600 + std::int64_t{m} * 60 + s);
  Log::Info("full Time : " + NumberText::Integer(fullTimeSecondes));
  currentDate.assign(halves[0]);
  currentTime.assign(halves[1]);
  Log::Info("Date actuelle : " + currentDate);
  Log::Info("Heure actuelle : " + currentTime);
}

// Before the first reply the clock knows neither today nor the time, so the check waits for it.
void GetCurrentTime::ResetScratchPanel() {
  if (HasDate())
    CheckScratchPeriod();
  else
    checkWaitsForReply_ = true;
  Invoke("EverySeconde", 1.0f, [this] { EverySeconde(); });
  Invoke("setScratchSecondes", 1.5f, [this] { setScratchSecondes(); });
}

void GetCurrentTime::CheckScratchPeriod() {
  const bool periodEndPassed = ScrachEndTimeToData != 0 && ScrachEndTimeToData < fullTimeSecondes;
  const bool earlierDate = YToData < Y || MToData < M || DToData < D;
  if (VarCntrl::Scratches0to16 != 0 && (periodEndPassed || earlierDate)) sScratchPanel::ScratchToReset = true;
}

int GetCurrentTime::NextPeriodEnd(int t, int current) {
  if (t >= 0 && t <= 21599) return 21600;
  if (t >= 21601 && t <= 43199) return 43200;
  if (t >= 43201 && t <= 64799) return 64800;
  if (t >= 64801 && t <= 86399) return 0;
  return current;
}

void GetCurrentTime::EverySeconde() {
  // Scheduled first: a missing scene object at a period end must not stop the clock.
  Invoke("EverySeconde", 1.0f, [this] { EverySeconde(); });
  // Until the time script has answered the clock knows no time: nothing to decide, nothing to save.
  if (!HasDate()) return;
  if (checkWaitsForReply_) {
    checkWaitsForReply_ = false;
    CheckScratchPeriod();
  }
  const int t = fullTimeSecondes;
  if (t == sScratchPanel::ScratchEndTime1 || t == sScratchPanel::ScratchEndTime2 ||
      t == sScratchPanel::ScratchEndTime3 || t == sScratchPanel::ScratchEndTime4) {
    sScratchPanel::ScratchToReset = true;
    if (RequireField(ScratchPanel, "ScratchPanel").activeInHierarchy()) {
      RequireField(oResetScratchPanel, "oResetScratchPanel").SetActive(true);
      VarCntrl::AvaliableReward = true;
    }
  }
  ScrachEndTimeToData = NextPeriodEnd(t, ScrachEndTimeToData);
  if (t >= 21601 && t <= 43199) Log::Info("FullTime=66650");
  LastCurrentTimeToData = t;
  YToData = Y;
  MToData = M;
  DToData = D;
  hToData = h;
  mToData = m;
  sToData = s;
  if (loadWaitsForReply_) {
    loadWaitsForReply_ = false;
    LoadScratchCountdown();
  }
}

// From a clock that has not answered (0 s of the day) the countdown would count from midnight; it is loaded
// on the first step after the reply instead, once the step has found the next period end.
void GetCurrentTime::setScratchSecondes() {
  if (HasDate())
    LoadScratchCountdown();
  else
    loadWaitsForReply_ = true;
}

// All of the time left goes into the seconds, so minutes and hours carried meanwhile count no more.
void GetCurrentTime::LoadScratchCountdown() {
  sScratchPanel::ScratchCountDownerH = 0;
  sScratchPanel::ScratchCountDownerM = 0;
  if (ScrachEndTimeToData != 0) {
    sScratchPanel::ScratchCountDownerS = ScrachEndTimeToData - fullTimeSecondes;
    Log::Info(NumberText::Integer(ScrachEndTimeToData) + "-" + NumberText::Integer(fullTimeSecondes));
  } else {
    sScratchPanel::ScratchCountDownerS = 86400 - fullTimeSecondes;
    Log::Info("86400-" + NumberText::Integer(fullTimeSecondes));
  }
}

}  // namespace hatchery
