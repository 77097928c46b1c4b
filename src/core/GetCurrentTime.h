#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace hatchery {

class GameObject;

// The server clock: date and time from the time script, the seconds of the day advanced every second,
// the six-hour scratch periods, and the time saved as the time of the last save. All fields are 0
// until a reply has been parsed.
class GetCurrentTime : public Component {
 public:
  static inline int Y = 0, M = 0, D = 0;
  static inline int h = 0, m = 0, s = 0;
  static inline int fullTimeSecondes = 0;
  static inline int ScrachEndTimeToData = 0;
  static inline int YToData = 0, MToData = 0, DToData = 0, hToData = 0, mToData = 0, sToData = 0;
  static inline int LastCurrentTimeToData = 0;

  std::string url;  // the setting TimeServiceUrl
  std::string timeData;
  std::string currentDate;
  std::string currentTime;
  GameObject* ScratchPanel = nullptr;
  GameObject* oResetScratchPanel = nullptr;

  GetCurrentTime();
  void Start() override;

  Routine GetDateTime();
  void ResetScratchPanel();
  void EverySeconde();
  void setScratchSecondes();

  // The parse of a reply, as the request's completion runs it.
  void ParseReply(std::string_view reply);
  // The clock holds a date from the time script. A clock never fetched (all 0) must not reach the
  // saved time of the last save nor the offline earnings.
  static bool HasDate() { return Y != 0 && M != 0 && D != 0; }
  // The period end after second t of the day; t itself at a period end.
  static int NextPeriodEnd(int t, int current);

  static void ResetStatics();

 private:
  void CheckScratchPeriod();
  void LoadScratchCountdown();
  // A start-of-scene step that came before the first reply runs on the first step after it.
  bool checkWaitsForReply_ = false;
  bool loadWaitsForReply_ = false;
};

}  // namespace hatchery
