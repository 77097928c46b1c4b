#pragma once
#include <cstdio>
#include <mutex>
#include <string_view>

namespace httplib {
struct Request;
struct Response;
}

namespace hatchery::services {

// One line per answered request: UTC time, method, path without query, status, duration.
// Never a body, a query or a header: those may carry records or credentials.
class RequestLog {
public:
    explicit RequestLog(std::FILE* out) : out_(out) {}

    // Call when a request starts being handled on this thread.
    static void markStart();
    void write(const httplib::Request& request, const httplib::Response& response);
    void note(std::string_view line);

private:
    std::FILE* out_;
    std::mutex mutex_;
};

}  // namespace hatchery::services
