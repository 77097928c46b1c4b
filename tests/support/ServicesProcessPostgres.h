#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hatchery::test {

// A PostgreSQL server of the test program's own for the services' PostgreSQL store: Debian's
// initdb and postgres in a temporary folder, listening on a Unix socket in that folder and on no
// address at all, run as `nobody` when the tests run as root (the server refuses root). It goes
// with the test program, however that ends.
class TestPostgres {
 public:
  // The test program's server, started on the first call (which must come from the main thread:
  // the server ends with the thread that started it). nullptr when it cannot run here, with the
  // reason in `whyNot`.
  static TestPostgres* instance(std::string& whyNot);
  ~TestPostgres();
  TestPostgres(const TestPostgres&) = delete;
  TestPostgres& operator=(const TestPostgres&) = delete;

  // Stops the server (a fast shutdown: its clients' connections are cut) and starts it again on
  // the same data, as an operator's restart of the database would.
  void restart();
  // Makes a new empty database (`options` go on the end of CREATE DATABASE) and returns its libpq
  // connection string.
  std::string createDatabase(const std::string& options = "");
  // Runs `sql` in the database of `connection` and returns the rows, each its columns joined by
  // tabs; throws std::runtime_error with the server's message when it fails.
  static std::vector<std::string> query(const std::string& connection, const std::string& sql,
                                        const std::vector<std::string>& parameters = {});

 private:
  TestPostgres() = default;
  void start();
  void startServer();
  std::string connection(const std::string& database) const;

  std::filesystem::path binaries_;
  std::filesystem::path folder_;
  pid_t server_ = -1;
  int databases_ = 0;
};

}  // namespace hatchery::test
