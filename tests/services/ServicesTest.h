#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "ServicesClient.h"
#include "support/ServicesProcess.h"

namespace hatchery::test {

// A fresh services process with an empty data folder for every test.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.start();
    client.emplace(services);
  }

  // Restarts the program on the same data folder; `crash` kills it instead of stopping it.
  void restart(bool crash = false) {
    client.reset();
    if (crash)
      services.kill9();
    else
      ASSERT_EQ(services.stop(), 0);
    services.start();
    client.emplace(services);
  }

  ServicesProcess services;
  std::optional<ServicesClient> client;
};

}  // namespace hatchery::test
