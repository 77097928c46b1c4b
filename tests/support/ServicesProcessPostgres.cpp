/*
 * Runs one private PostgreSQL server for the whole test program and makes databases on it. The
 * first call of instance() finds the server programs, creates a data folder with initdb and starts
 * the server; later calls get the same server or the same reason for failure. Tests reach it
 * through a Unix socket in its own folder, with the connection strings made here. The destructor
 * stops the server and then removes the folder.
 */
#include "support/ServicesProcessPostgres.h"

#include <fcntl.h>
#include <grp.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace hatchery::test {
namespace {

// initdb makes this the superuser and connection() names it, so the two must agree. It is a
// database role and needs no system account.
constexpr const char* kUser = "hatchery";

// The newest server of Debian's postgresql packages, else one on the PATH; empty when none.
std::filesystem::path serverBinaries() {
  std::filesystem::path newest;
  // With an error code, a missing folder gives an empty loop and not an exception, and the search
  // goes on to the PATH.
  std::error_code ignored;
  for (const auto& version : std::filesystem::directory_iterator("/usr/lib/postgresql", ignored)) {
    const std::filesystem::path bin = version.path() / "bin";
    // The version is the name of bin's parent folder, which is why newest is compared through
    // parent_path(). Both programs must be there, as a client-only package has neither.
    if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "postgres") &&
        (newest.empty() || version.path().filename().string() > newest.parent_path().filename().string()))
      newest = bin;
  }
  if (!newest.empty()) return newest;
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (std::filesystem::exists(std::filesystem::path(folder) / "initdb") &&
        std::filesystem::exists(std::filesystem::path(folder) / "postgres"))
      return folder;
  return {};
}

// Who runs the server: the tests' own user, or `nobody` for root.
struct RunAs {
  bool other = false;
  uid_t uid = 0;
  gid_t gid = 0;
};

RunAs runAs() {
  // PostgreSQL refuses to run as root, so only root needs another user.
  if (::geteuid() != 0) return {};
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) throw std::runtime_error("running as root, and there is no user nobody to run PostgreSQL as");
  return {true, nobody->pw_uid, nobody->pw_gid};
}

// Runs `arguments` as `user` with its output in `log`; with `endWithUs`, it is stopped (SIGQUIT,
// the server's immediate shutdown) when the calling thread ends.
pid_t spawnAs(const RunAs& user, std::vector<std::string> arguments, const std::filesystem::path& log,
              bool endWithUs) {
  // The log closes by itself in the new program; the copies that dup2 makes on the standard
  // streams stay open.
  const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (output < 0) throw std::runtime_error("cannot write " + log.string());
  if (user.other) (void)::fchown(output, user.uid, user.gid);
  // Built before the fork, so the child has no memory to allocate: after a fork in a program with
  // threads, another thread's lock on the heap could stay held for good.
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // Taken before the fork for the child to compare: if the parent died before the death signal was
  // set, getppid() gives another process and the child quits.
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    // The order matters: groups go first and the user last, because after setuid the process may
    // no longer change its groups. Exit status 126 marks a failure here, and 127 below a program
    // that could not be run.
    if (user.other && (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0))
      ::_exit(126);
    // Set after the change of user, which clears it.
    if (endWithUs && (::prctl(PR_SET_PDEATHSIG, SIGQUIT) != 0 || ::getppid() != parent)) ::_exit(126);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(output);
  if (pid < 0) throw std::runtime_error("cannot start " + arguments[0]);
  return pid;
}

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;

Connection openConnection(const std::string& connection) {
  // A failed connection is an object too: it holds the error message and must be freed, so the
  // owner takes it before the status is checked.
  Connection open(PQconnectdb(connection.c_str()), &PQfinish);
  if (PQstatus(open.get()) != CONNECTION_OK)
    throw std::runtime_error(std::string("cannot connect to the tests' PostgreSQL: ") +
                             PQerrorMessage(open.get()));
  return open;
}

}  // namespace

TestPostgres* TestPostgres::instance(std::string& whyNot) {
  static std::unique_ptr<TestPostgres> server;
  static std::string failure;
  // Starts at most once. A failure is remembered, so each later test gets the same reason quickly
  // and does not wait for another attempt.
  if (!server && failure.empty()) {
    // Owned from the start: if start() throws, the destructor stops what runs and removes the
    // folder.
    auto started = std::unique_ptr<TestPostgres>(new TestPostgres);
    try {
      started->start();
      server = std::move(started);
    } catch (const std::exception& error) {
      failure = error.what();
    }
  }
  whyNot = failure;
  return server.get();
}

void TestPostgres::start() {
  binaries_ = serverBinaries();
  if (binaries_.empty())
    throw std::runtime_error(
        "the PostgreSQL server's initdb and postgres are not installed (scripts/setup "
        "installs Debian's postgresql)");
  const RunAs user = runAs();
  // Everyone may pass through /tmp: a server run as nobody must reach its folder.
  const std::filesystem::path parent = user.other ? "/tmp" : std::filesystem::temp_directory_path();
  std::string pattern = (parent / "hatchery-postgres-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for PostgreSQL");
  // Stored as soon as the folder exists, so the destructor removes it even when a later step
  // throws.
  folder_ = pattern;
  if (user.other && ::chown(folder_.c_str(), user.uid, user.gid) != 0)
    throw std::runtime_error("cannot give the PostgreSQL folder to nobody");
  const std::filesystem::path log = folder_ / "server.log";
  // Makes the data folder and must end before the server starts. With trust, connections need no
  // password, and the system user need not have the database user's name. No death signal is asked
  // for, as the wait below follows at once.
  const pid_t initdb = spawnAs(user,
                               {(binaries_ / "initdb").string(), "-D", (folder_ / "data").string(), "-U",
                                kUser, "--auth=trust", "--no-locale", "-E", "UTF8", "--no-sync"},
                               log, false);
  int status = 0;
  ::waitpid(initdb, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("initdb failed:\n" + fileText(log));
  startServer();
}

void TestPostgres::startServer() {
  const std::filesystem::path log = folder_ / "server.log";
  // Only a socket in its folder: nothing else can reach it. Its data need not survive a crash of
  // the machine, so it skips the disk flushes.
  server_ = spawnAs(runAs(),
                    {(binaries_ / "postgres").string(), "-D", (folder_ / "data").string(), "-k",
                     folder_.string(), "-c", "listen_addresses=", "-c", "fsync=off", "-c",
                     "full_page_writes=off", "-c", "shared_buffers=16MB", "-c", "max_connections=200"},
                    log, true);
  // The database postgres is there from initdb on, so it can be asked for before any other is
  // made.
  const std::string postgres = connection("postgres");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int status = 0;
  // PQping only asks whether the server takes connections; while it is still starting up, the
  // answer is not OK and the loop goes on.
  while (PQping(postgres.c_str()) != PQPING_OK) {
    if (::waitpid(server_, &status, WNOHANG) == server_) {
      // The process has been reaped, so the destructor must not signal or wait for this pid.
      server_ = -1;
      throw std::runtime_error("PostgreSQL did not start:\n" + fileText(log));
    }
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("PostgreSQL did not start in 30 s:\n" + fileText(log));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// SIGINT is PostgreSQL's fast shutdown: it ends the open sessions and closes the data properly.
// The folder and socket stay the same, so connection strings handed out before still work.
void TestPostgres::restart() {
  if (server_ > 0) {
    ::kill(server_, SIGINT);
    ::waitpid(server_, nullptr, 0);
    server_ = -1;
  }
  startServer();
}

TestPostgres::~TestPostgres() {
  // SIGQUIT skips the orderly shutdown, as the data is thrown away. The wait makes sure that the
  // server is gone before its folder is removed.
  if (server_ > 0) {
    ::kill(server_, SIGQUIT);
    ::waitpid(server_, nullptr, 0);
  }
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

std::string TestPostgres::connection(const std::string& database) const {
  // libpq takes a host that begins with a slash as the folder of a Unix socket.
  return "host=" + folder_.string() + " user=" + kUser + " dbname=" + database;
}

std::string TestPostgres::createDatabase(const std::string& options) {
  // The number goes up with each call, so no two calls on this server share a name. The options
  // are put after the name as plain SQL.
  const std::string name = "services" + std::to_string(++databases_);
  query(connection("postgres"), "CREATE DATABASE " + name + " " + options);
  return connection(name);
}

// Opens a connection for this one statement and closes it on return, so no session state carries
// over to the next call. Parameters go separately from the SQL, as $1, $2 and so on.
std::vector<std::string> TestPostgres::query(const std::string& connection, const std::string& sql,
                                             const std::vector<std::string>& parameters) {
  const Connection open = openConnection(connection);
  // These point into the caller's strings, which outlive the call.
  std::vector<const char*> values;
  for (const auto& parameter : parameters) values.push_back(parameter.c_str());
  std::unique_ptr<PGresult, decltype(&PQclear)> result(
      PQexecParams(open.get(), sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                   nullptr, 0),
      &PQclear);
  const ExecStatusType status = PQresultStatus(result.get());
  // A statement without rows, such as CREATE DATABASE, reports COMMAND_OK and gives an empty list.
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
    throw std::runtime_error(sql + ": " + PQresultErrorMessage(result.get()));
  std::vector<std::string> rows;
  for (int row = 0; row < PQntuples(result.get()); ++row) {
    std::string line;
    // Columns are joined by tabs: 7 and amy make "7\tamy". A NULL comes out as an empty string,
    // just like empty text.
    for (int column = 0; column < PQnfields(result.get()); ++column)
      line += (column ? "\t" : "") + std::string(PQgetvalue(result.get(), row, column));
    rows.push_back(line);
  }
  return rows;
}

}  // namespace hatchery::test
