#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

#include "platform/web/Session.h"

namespace hatchery::test {

// Calls `pump` about every millisecond until `done` holds; false once `limit` has passed. For
// answers that come in real time, from the local services.
bool PumpUntil(const std::function<void()>& pump, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(20));

// Runs a sign-in operation that takes its continuation and pumps until it has answered.
template <typename Operation>
SignInResult AwaitSignIn(const std::function<void()>& pump, Operation&& operation) {
  std::optional<SignInResult> result;
  operation([&](SignInResult got) { result = got; });
  EXPECT_TRUE(PumpUntil(pump, [&] { return result.has_value(); }));
  return result.value_or(SignInResult::Failed);
}

}  // namespace hatchery::test
