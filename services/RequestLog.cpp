#include "RequestLog.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "NodePath.h"

namespace hatchery::services {
namespace {

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Keeps a log line one line whatever bytes a client put into its path.
std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void RequestLog::request(std::string_view method, std::string_view target, int status, double millis) {
  char duration[32];
  std::snprintf(duration, sizeof duration, "%.2fms", millis);
  emit(utcStamp() + " " + printable(method) + " " + printable(targetPath(target)) + " " +
       std::to_string(status) + " " + duration + "\n");
}

void RequestLog::note(std::string_view line) { emit(std::string(line) + "\n"); }

void RequestLog::emit(std::string line) {
  for (std::string_view rest = line; !rest.empty();) {
    const ssize_t written = ::write(fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // a log that cannot be written must not stop the services
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace hatchery::services
