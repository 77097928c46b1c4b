#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "ServicesClient.h"
#include "support/ServicesProcess.h"

namespace hatchery::test {

// A fresh services process with an empty data folder for every test; `client` is a Developer's.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services.start();
    developer = developerToken(services);
    ASSERT_FALSE(developer.empty()) << services.output();
    client.emplace(services, developer);
  }

  // Restarts the program on the same data folder; `crash` kills it instead of stopping it.
  void restart(bool crash = false) {
    client.reset();
    if (crash)
      services.kill9();
    else
      ASSERT_EQ(services.stop(), 0);
    services.start();
    client.emplace(services, developer);
  }

  ServicesProcess services;
  std::string developer;  // the access token of `client`
  std::optional<ServicesClient> client;
};

}  // namespace hatchery::test
