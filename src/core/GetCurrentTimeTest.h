#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace hatchery {

// Keeps the time script's reply as fetched at game-scene start, unparsed, for the review and purchase
// uploads; they wait while there is none.
class GetCurrentTimeTest : public Component {
 public:
  static inline std::optional<std::string> timeData;  // none until a reply arrives

  std::string url;  // the setting TimeServiceUrl
  std::string currentDate;
  std::string currentTime;

  GetCurrentTimeTest();
  void Start() override;
  Routine GetDateTime();
  void KeepReply(std::string_view reply);

  static void ResetStatics();
};

}  // namespace hatchery
