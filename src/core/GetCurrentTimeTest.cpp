/*
 * Fetches the time service's reply once at start and keeps it whole in a static, with its date and
 * time halves in the object.
 */
#include "core/GetCurrentTimeTest.h"

#include <vector>

#include "core/TimeReply.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/Configuration.h"
#include "platform/web/WebGet.h"

namespace hatchery {

HATCHERY_RESET_STATICS(GetCurrentTimeTest);

void GetCurrentTimeTest::ResetStatics() { timeData.reset(); }

GetCurrentTimeTest::GetCurrentTimeTest() : url(Configuration::Get("TimeServiceUrl")) {}

void GetCurrentTimeTest::Start() { StartCoroutine(GetDateTime()); }

Routine GetCurrentTimeTest::GetDateTime() {
  std::string reply = co_await WebGet(url);
  KeepReply(reply);
}

// Whatever the request returned is kept, the empty text of a failure included.
void GetCurrentTimeTest::KeepReply(std::string_view reply) {
  // Stored before the split, so even a reply without a slash is kept; currentDate and currentTime
  // then stay as they were.
  timeData = std::string(reply);
  const std::vector<std::string_view> halves = TimeReply::Split(reply, '/');
  if (halves.size() < 2) return;
  currentDate.assign(halves[0]);
  currentTime.assign(halves[1]);
}

}  // namespace hatchery
