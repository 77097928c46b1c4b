/*
 * Runs the services binary and checks what its options, exit statuses and printed output promise.
 * The ServicesProgram tests start it through runProgram, which waits for the program to end by
 * itself, so their arguments either print the help or make the start fail. The ServicesTest cases
 * work on the fixture's long-running process instead and read its output after a stop.
 */
#include <cstdio>

#include "ServicesTest.h"

namespace hatchery::test {
namespace {

struct ProgramRun {
  int status;
  std::string output;
};

// The shell behind popen parses `arguments`, so a caller can quote a value that holds blanks, and
// 2>&1 puts error messages into the same text. The pipe is read to its end before pclose waits for
// the exit. Anything but a normal exit becomes -1, which no test expects.
ProgramRun runProgram(const std::string& arguments) {
  const std::string command = ServicesProcess::binary().string() + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ServicesProgram, HelpDescribesTheOptions) {
  const ProgramRun run = runProgram("--help");
  EXPECT_EQ(run.status, 0);
  for (const char* option :
       {"--port", "--data", "--host", "--game-version", "--max-body", "--threads", "--max-connections",
        "--header-timeout", "--read-timeout", "--idle-timeout", "--cache-mib", "--disk-reserve-mib",
        "--log-file", "--log-max-kib", "--log-keep", "--postgres", "--pool", "--reuse-port"})
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

// Status 2 marks a bad command line, apart from the 1 of a start that fails later. The cases mix
// an unknown option, missing values, text in place of numbers and numbers out of range: 70000 lies
// above 65535, the highest TCP port.
TEST(ServicesProgram, BadCommandLinesAreRefused) {
  for (const char* arguments :
       {"--bogus", "--port", "--port 70000", "--port x", "--max-body -1", "--threads 0",
        "--max-connections 0", "--header-timeout 0", "--idle-timeout x", "--read-timeout -1", "--cache-mib 0",
        "--log-max-kib 0", "--pool 0", "--pool x", "--postgres", "--reuse-port"})
    EXPECT_EQ(runProgram(arguments).status, 2) << arguments;
  // Instances that share a port must share their data: one SQLite folder serves one instance.
  EXPECT_NE(runProgram("--reuse-port").output.find("--reuse-port needs --postgres"), std::string::npos);
}

TEST(ServicesProgram, ADatabaseThatCannotBeReachedStopsTheStartWithItsReason) {
  const std::filesystem::path nowhere = std::filesystem::temp_directory_path() / "hatchery-no-such-folder";
  // The single quotes keep host and password together as one shell argument. libpq takes a host
  // that starts with a slash as a socket folder, so a missing folder fails without any network.
  const ProgramRun run = runProgram("--port 0 --postgres 'host=" + nowhere.string() + " password=kept-out'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("cannot connect to PostgreSQL"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("kept-out"), std::string::npos) << "the connection's password is never shown";
}

TEST_P(ServicesTest, StopsCleanlyOnSigintAndSigterm) {
  for (const int signal : {SIGINT, SIGTERM}) {
    ASSERT_EQ(client->put("/db/a.json", "1").status, 200);
    // The client is built again after the start because it takes the port in its constructor.
    client.reset();
    EXPECT_EQ(services.stop(signal), 0) << signal;
    EXPECT_NE(services.output().find("stopped"), std::string::npos);
    services.start();
    client.emplace(services, developer);
  }
}

TEST_P(ServicesTest, LogsOneLinePerRequestWithoutBodiesOrQueries) {
  ASSERT_EQ(
      client->put("/db/Players/bob.json?auth=secret-token", R"({"AplayerPassword":"hidden-body"})").status,
      200);
  ASSERT_EQ(client->get("/db/Players/bob.json?auth=secret-token").status, 200);
  ASSERT_EQ(client->put("/db/Players//x.json", "{}").status, 400);
  ASSERT_EQ(client->get("/db/a%0Ab.json").status, 400);
  ASSERT_EQ(client->get("/time").status, 200);
  client.reset();
  services.stop();
  const std::string log = services.output();
  EXPECT_EQ(log.find("secret-token"), std::string::npos);
  EXPECT_EQ(log.find("hidden-body"), std::string::npos);
  // The blank after the status pins the whole code, and the status right after the path shows that
  // the query was left out. %0A must stay encoded, or one request would spread over two lines.
  for (const char* line : {"PUT /db/Players/bob.json 200 ", "GET /db/Players/bob.json 200 ",
                           "PUT /db/Players//x.json 400 ", "GET /db/a%0Ab.json 400 ", "GET /time 200 "})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

}  // namespace
}  // namespace hatchery::test
