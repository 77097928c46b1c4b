/*
 * Turns the REST client's callback requests into results a coroutine can await; each operation
 * goes through one helper that sends the request while the result is being built.
 */
#include "online/CloudCalls.h"

namespace hatchery::CloudCalls {

namespace {

template <class Send>
Pending<RestAnswer> Started(Send send) {
  return Pending<RestAnswer>([&](const Pending<RestAnswer>::Deliver& deliver) {
    // Zero means the request did not start, so the status 0 answer is delivered here to release
    // the waiting routine.
    if (send(deliver) == 0) deliver(RestAnswer{});
  });
}

}  // namespace

Pending<RestAnswer> Read(const std::string& path, RestClient& rest) {
  return Started([&](const auto& deliver) { return rest.GetTagged(path, deliver); });
}

Pending<RestAnswer> Write(const std::string& path, const std::string& json, const Precondition& condition,
                          RestClient& rest) {
  return Started([&](const auto& deliver) { return rest.PutTextIf(path, json, condition, deliver); });
}

Pending<RestAnswer> Remove(const std::string& path, const Precondition& condition, RestClient& rest) {
  return Started([&](const auto& deliver) { return rest.DeleteIf(path, condition, deliver); });
}

}  // namespace hatchery::CloudCalls
