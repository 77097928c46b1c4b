/*
 * Starts, watches and stops the services program as a child process. start() calls launch(), which
 * builds the command line, spawns the program and reads its output until the line with the port
 * appears. The output goes to a file that all runs append to, or to a pipe read on demand. pid_ is
 * above zero only while a child is waiting to be reaped, and waitForExit() is what resets it.
 */
#include "support/ServicesProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/ServicesProcessPostgres.h"

#ifndef HATCHERY_SERVICES_BINARY
#error "HATCHERY_SERVICES_BINARY must name the hatchery-services program"
#endif

extern char** environ;

namespace hatchery::test {
namespace {

// The program prints its port right after this text, and launch() reads it from there.
constexpr const char* kListening = "listening on http://127.0.0.1:";

std::filesystem::path makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "hatchery-services-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  return pattern;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ServicesProcess::ServicesProcess(ServicesStore store)
    : store_(store),
      folder_(makeTempFolder()),
      dataFolder_(folder_ / "data"),
      outputFile_(folder_ / "output.log") {}

// The temporary folder is still made, since the output file lives there. The destructor removes
// that folder only, so the caller's data stays.
ServicesProcess::ServicesProcess(std::filesystem::path dataFolder) : ServicesProcess() {
  dataFolder_ = std::move(dataFolder);
}

// The child is killed and reaped before its folder is removed, so it cannot write there any more.
ServicesProcess::~ServicesProcess() {
  if (running()) kill9();
  if (pipe_ >= 0) ::close(pipe_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path ServicesProcess::binary() { return HATCHERY_SERVICES_BINARY; }

// With PostgreSQL, the other one must already have its database: an empty name copied here would
// make storeArguments() create a separate one.
void ServicesProcess::shareDatabaseOf(const ServicesProcess& other) {
  store_ = other.store_;
  database_ = other.database_;
  dataFolder_ = other.dataFolder_;
}

// The database is made once, on the first start or command; later calls find its name and keep the
// data.
std::vector<std::string> ServicesProcess::storeArguments() {
  if (store_ == ServicesStore::Sqlite) return {"--data", dataFolder_.string()};
  if (database_.empty()) {
    std::string whyNot;
    TestPostgres* server = TestPostgres::instance(whyNot);
    if (!server) throw std::runtime_error("no PostgreSQL for the services: " + whyNot);
    database_ = server->createDatabase();
  }
  return {"--postgres", database_};
}

std::string ServicesProcess::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/db/"; }
std::string ServicesProcess::timeUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }
std::string ServicesProcess::versionUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/GameVersion.php";
}

std::string ServicesProcess::output() const {
  if (pipe_ < 0) return readFile(outputFile_);
  char buffer[65536];
  // The read end does not block: an empty pipe gives -1 and ends the loop. What was read is gone
  // from the pipe, so it is gathered in piped_.
  for (ssize_t n; (n = ::read(pipe_, buffer, sizeof buffer)) > 0;)
    piped_.append(buffer, static_cast<size_t>(n));
  return piped_;
}

void ServicesProcess::start(const std::vector<std::string>& extraArguments) {
  if (running()) throw std::logic_error("hatchery-services is already running");
  // The same port again after a restart, unless another program took it meanwhile.
  if (port_ != 0 && launch(port_, extraArguments)) return;
  if (!launch(0, extraArguments)) throw std::runtime_error("hatchery-services did not start:\n" + output());
}

pid_t ServicesProcess::spawn(std::vector<std::string> arguments, int outputEnd) {
  // Inserted before the pointers below are taken, because growing the vector may move the strings
  // they point to.
  arguments.insert(arguments.begin(), binary().string());
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outputEnd >= 0)
    posix_spawn_file_actions_adddup2(&actions, outputEnd, STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile_.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
  // Comes after standard output is redirected, so both streams end up in the same place.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot run " + arguments[0]);
  return pid;
}

int ServicesProcess::runCommand(const std::vector<std::string>& arguments) {
  std::vector<std::string> withData = arguments;
  const std::vector<std::string> store = storeArguments();
  withData.insert(withData.end(), store.begin(), store.end());
  const pid_t pid = spawn(withData);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // A child ended by a signal gives 128 plus its number, as a shell does: SIGKILL is 9, so 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool ServicesProcess::launch(int port, const std::vector<std::string>& extraArguments) {
  std::vector<std::string> arguments = {"--host", "127.0.0.1", "--port", std::to_string(port)};
  const std::vector<std::string> store = storeArguments();
  arguments.insert(arguments.end(), store.begin(), store.end());
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  // The file still holds the output of earlier runs. Skipping it keeps an old listening line from
  // being taken for the new one. A pipe is made anew for each launch, so there is nothing to skip.
  const size_t seen = unread_ ? 0 : output().size();
  int ends[2] = {-1, -1};
  if (unread_) {
    if (pipe_ >= 0) ::close(pipe_);
    // Close-on-exec keeps both ends out of the program, which gets only the copy made as its
    // standard output.
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    pipe_ = ends[0];
    piped_.clear();
  }
  try {
    pid_ = spawn(arguments, ends[1]);
  } catch (...) {
    if (ends[1] >= 0) ::close(ends[1]);
    throw;
  }
  // The program holds its own copy by now; with this one closed, the pipe reaches its end when the
  // last writer is gone.
  if (ends[1] >= 0) ::close(ends[1]);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    const std::string text = output().substr(seen);
    if (const size_t at = text.find(kListening); at != std::string::npos) {
      // With port 0 the system picks a free port, and this is where it becomes known. atoi stops
      // at the first character that is not a digit.
      port_ = std::atoi(text.c_str() + at + std::char_traits<char>::length(kListening));
      return true;
    }
    // A time-out of 0 looks just once. If the program has ended, say because the port is taken,
    // start() can go on to try port 0.
    if (waitForExit(0) >= 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill9();
  return false;
}

// Returns the exit status, or -1 when the time runs out with the child still running. Once the
// child is reaped, its pid may be given to another process, so pid_ is cleared at once.
int ServicesProcess::waitForExit(int timeoutMillis) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMillis);
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

int ServicesProcess::stop(int signal) {
  // -1 means that nothing was running or that the program had to be killed after 15 s.
  if (!running()) return -1;
  ::kill(pid_, signal);
  // Open keep-alive connections may hold the stop for their idle time-out.
  const int status = waitForExit(15000);
  if (status >= 0) return status;
  kill9();
  return -1;
}

void ServicesProcess::kill9() {
  if (!running()) return;
  ::kill(pid_, SIGKILL);
  // Waiting also reaps the child, which would otherwise stay a zombie and keep running() true.
  waitForExit(15000);
}

}  // namespace hatchery::test
