#pragma once
#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace hatchery::test {

// Where the services keep their data: the SQLite files of the data folder (the default), or a
// PostgreSQL database of the tests' own server (TestPostgres).
enum class ServicesStore { Sqlite, Postgres };

// Runs the real hatchery-services as a child process on a free 127.0.0.1 port with a data folder
// of its own, removed with the object. A restart keeps the data folder (or database) and, when it
// can, the port.
class ServicesProcess {
 public:
  // With `Postgres`, a new database is made on the first start; the tests' PostgreSQL server must
  // be able to run (TestPostgres::instance), else start() throws.
  explicit ServicesProcess(ServicesStore store = ServicesStore::Sqlite);
  // Keeps the data in `dataFolder` (made if missing, left in place) instead.
  explicit ServicesProcess(std::filesystem::path dataFolder);
  ~ServicesProcess();
  ServicesProcess(const ServicesProcess&) = delete;
  ServicesProcess& operator=(const ServicesProcess&) = delete;

  // Starts the program and waits until it listens; `extraArguments` go on its command line.
  // Throws std::runtime_error with the program's output when it does not come up.
  void start(const std::vector<std::string>& extraArguments = {});
  // Asks the program to stop (SIGTERM, or `signal`) and waits; returns its exit status.
  int stop(int signal = SIGTERM);
  // Kills the program with SIGKILL, as a crash would, and waits.
  void kill9();
  bool running() const { return pid_ > 0; }
  // Runs the program once with `arguments` and this data folder (an operator command such as
  // grant-developer) and waits; returns its exit status. Its output joins output().
  int runCommand(const std::vector<std::string>& arguments);

  // Serves the database of `other` (started once already), as a second instance of one service.
  void shareDatabaseOf(const ServicesProcess& other);
  // Listens on `port` from the next start on, as the next start after a stop does.
  void usePort(int port) { port_ = port; }
  ServicesStore store() const { return store_; }
  // The libpq connection string of the PostgreSQL database, "" for SQLite.
  const std::string& database() const { return database_; }

  int port() const { return port_; }
  std::string baseUrl() const;     // "http://127.0.0.1:P/db/"
  std::string timeUrl() const;     // "http://127.0.0.1:P/time"
  std::string versionUrl() const;  // "http://127.0.0.1:P/GameVersion.php"
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  std::string output() const;  // everything the program printed so far
  // From the next start on, the program's output goes to a pipe that is read only when output()
  // is called, as a log nobody reads would be.
  void leaveOutputUnread() { unread_ = true; }
  static std::filesystem::path binary();

 private:
  bool launch(int port, const std::vector<std::string>& extraArguments);
  // Runs the program with `arguments`, its output to `outputEnd` (a pipe's end) or, for -1, the file.
  pid_t spawn(std::vector<std::string> arguments, int outputEnd = -1);
  int waitForExit(int timeoutMillis);

  // The options that choose the store, its database made when missing.
  std::vector<std::string> storeArguments();

  ServicesStore store_ = ServicesStore::Sqlite;
  std::string database_;
  std::filesystem::path folder_;
  std::filesystem::path dataFolder_;
  std::filesystem::path outputFile_;
  pid_t pid_ = -1;
  bool unread_ = false;
  int pipe_ = -1;
  mutable std::string piped_;
  int port_ = 0;
};

}  // namespace hatchery::test
