#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hatchery {

// Reading the time script's reply "D-M-Y/h:m:s".
namespace TimeReply {
// Every part between separators, empty ones included ("a//b" gives three parts).
std::vector<std::string_view> Split(std::string_view text, char separator);
// A decimal integer with optional sign and surrounding white space; 0 for anything else (out of
// range included).
int ParseIntOrZero(std::string_view part);

// A reply as the uploads stamp their records: the date text as received and the time of day.
struct Stamp {
  std::string_view date;
  int hours = 0, minutes = 0, seconds = 0;
  // "h:m:s" without leading zeros: 09:05:03 gives "9:5:3".
  std::string TimeText() const;
};
// None for a reply without "/", with fewer than three ":" parts after it, or with a part of those
// three that is not an integer. The stamp views the reply's own text.
std::optional<Stamp> ReadStamp(std::string_view reply);
}  // namespace TimeReply

}  // namespace hatchery
