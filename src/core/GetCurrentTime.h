#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace hatchery {

// The server clock: date and time from the time script, the seconds of the day advanced every second,
// and the time saved as the time of the last save. All fields are 0 until a reply has been parsed.
class GetCurrentTime : public Component {
 public:
  static inline int Y = 0, M = 0, D = 0;
  static inline int h = 0, m = 0, s = 0;
  static inline int fullTimeSecondes = 0;
  static inline int ScrachEndTimeToData = 0;
  static inline int YToData = 0, MToData = 0, DToData = 0, hToData = 0, mToData = 0, sToData = 0;
  static inline int LastCurrentTimeToData = 0;

  static void ResetStatics();
};

}  // namespace hatchery
