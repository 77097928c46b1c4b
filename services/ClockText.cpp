#include "ClockText.h"

#include <ctime>

namespace hatchery::services {

std::string clockText(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return std::to_string(utc.tm_mday) + "-" + std::to_string(utc.tm_mon + 1) + "-" +
         std::to_string(utc.tm_year + 1900) + "/" + std::to_string(utc.tm_hour) + ":" +
         std::to_string(utc.tm_min) + ":" + std::to_string(utc.tm_sec);
}

}  // namespace hatchery::services
