#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "NodePath.h"
#include "ServicesClient.h"
#include "support/ServicesProcess.h"

namespace hatchery::test {

// Whether the tests' PostgreSQL server runs here; else why not.
bool postgresRuns();
std::string whyNoPostgres();

// A fresh services process with an empty store for every test, run once on each store: the SQLite
// files of a data folder and a PostgreSQL database of the tests' own server (skipped, with the
// reason, where that server cannot run). `client` is a Developer's.
class ServicesTest : public ::testing::TestWithParam<ServicesStore> {
 protected:
  ServicesTest() : services(GetParam()) {}

  void SetUp() override {
    if (GetParam() == ServicesStore::Postgres && !postgresRuns()) GTEST_SKIP() << whyNoPostgres();
    services.start();
    developer = developerToken(services);
    ASSERT_FALSE(developer.empty()) << services.output();
    client.emplace(services, developer);
  }

  // Restarts the program on the same store; `crash` kills it instead of stopping it.
  void restart(bool crash = false) {
    client.reset();
    if (crash)
      services.kill9();
    else
      ASSERT_EQ(services.stop(), 0);
    services.start();
    client.emplace(services, developer);
  }

  // Rows of the stored node at `path` (one per subtree kept whole), read beside the running server.
  int storedRows(const services::NodePath& path) const;
  // Everything the account store holds, as text: to look for what must never be kept in the clear.
  std::string storedAccounts() const;

  ServicesProcess services;
  std::string developer;  // the access token of `client`
  std::optional<ServicesClient> client;
};

// The parameter's name in the tests' names: "Sqlite" or "Postgres".
std::string storeName(const ::testing::TestParamInfo<ServicesStore>& store);
void PrintTo(ServicesStore store, std::ostream* out);

}  // namespace hatchery::test

// Runs every test of the fixture on both stores.
#define HATCHERY_ON_EACH_STORE(Fixture)                                                                      \
  INSTANTIATE_TEST_SUITE_P(                                                                                  \
      Stores, Fixture,                                                                                       \
      ::testing::Values(::hatchery::test::ServicesStore::Sqlite, ::hatchery::test::ServicesStore::Postgres), \
      ::hatchery::test::storeName)
