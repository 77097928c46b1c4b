#include "RequestLog.h"

#include <httplib.h>

#include <chrono>
#include <ctime>
#include <optional>

#include "NodePath.h"

namespace hatchery::services {
namespace {

using Clock = std::chrono::steady_clock;

// httplib handles a request and logs it on the same worker thread.
thread_local std::optional<Clock::time_point> requestStart;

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

void RequestLog::markStart() { requestStart = Clock::now(); }

void RequestLog::write(const httplib::Request& request, const httplib::Response& response) {
    double millis = 0;
    if (requestStart) {
        millis = std::chrono::duration<double, std::milli>(Clock::now() - *requestStart).count();
        requestStart.reset();
    }
    const std::string path = printable(targetPath(request.target.empty() ? request.path : request.target));
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.2fms", millis);
    const std::string line = utcStamp() + " " + printable(request.method) + " " + path + " " +
                             std::to_string(response.status) + " " + duration + "\n";
    std::lock_guard lock(mutex_);
    std::fputs(line.c_str(), out_);
    std::fflush(out_);
}

void RequestLog::note(std::string_view line) {
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

}  // namespace hatchery::services
