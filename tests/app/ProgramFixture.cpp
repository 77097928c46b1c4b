/*
 * Starts the program as a child process in a private folder, collects its exit status and output,
 * and reads results back from that output and from screenshot files. A script is written to the
 * folder and run through xvfb-run, while a run with chosen variables starts the program directly;
 * both end in Spawn. SetUp has to come first, because the command line carries the services' port
 * and Spawn writes its output file into the folder. Each start overwrites that file, so the text
 * of an earlier run lives on only in its ProgramRun.
 */
#include "ProgramFixture.h"

#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

extern char** environ;

namespace hatchery::test {

void ProgramFixture::SetUp() {
  // The process id keeps test processes running side by side apart, and the test's name keeps the
  // tests within one process apart.
  folder = std::filesystem::temp_directory_path() /
           ("hatchery-app-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(folder);
  services.start();
}

void ProgramFixture::TearDown() {
  services.stop();
  // With an error code the removal reports a failure there instead of throwing out of the
  // teardown.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

ProgramRun ProgramFixture::Hatchery(const std::vector<std::string>& args, const std::string& screen) {
  std::vector<std::string> command = {"xvfb-run",
                                      "-a",
                                      "-s",
                                      "-screen 0 " + screen + "x24",
                                      HATCHERY_APP_BINARY,
                                      "--services-url",
                                      "http://127.0.0.1:" + std::to_string(services.port())};
  command.insert(command.end(), args.begin(), args.end());
  // xvfb-run -a can hand two runs started at the same moment one display number; the loser's program
  // stops at once, before it has done anything, so it is started again.
  ProgramRun run;
  // Only the video system message leads to another start; other results, good or bad, are returned
  // at once. After the third attempt the last run is returned as it is. The 200 seconds count for
  // each attempt anew.
  for (int attempt = 0; attempt < 3; ++attempt) {
    run = Spawn(command, {"SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software"}, 200);
    if (run.output.find("cannot start the video system") == std::string::npos) break;
  }
  return run;
}

ProgramRun ProgramFixture::HatcheryWith(const std::vector<std::string>& variables,
                                        const std::vector<std::string>& args, int timeoutSeconds) {
  std::vector<std::string> command = {HATCHERY_APP_BINARY, "--services-url",
                                      "http://127.0.0.1:" + std::to_string(services.port())};
  command.insert(command.end(), args.begin(), args.end());
  return Spawn(command, variables, timeoutSeconds);
}

ProgramRun ProgramFixture::Spawn(const std::vector<std::string>& command, std::vector<std::string> variables,
                                 int timeoutSeconds) {
  const auto out = folder / "output.txt";
  variables.push_back("XDG_CONFIG_HOME=" + (folder / "config").string());
  variables.push_back("HOME=" + folder.string());
  // The child inherits nothing else from this process, so a DISPLAY set for the tests does not
  // reach it. Comparing rfind at position 0 with 0 tests for a prefix.
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("PATH=", 0) == 0 || v.rfind("XDG_DATA_DIRS=", 0) == 0) variables.push_back(v);
  }
  // The spawn call wants writable char pointers, hence the copy of the command. The pointers lead
  // into the strings of argvText and variables, so neither vector may change from here until the
  // child is started. Both arrays must end with a null pointer.
  std::vector<std::string> argvText = command;
  std::vector<char*> argv, envp;
  for (auto& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : variables) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The actions run in the order they are added: output 1 has to be the file already when 2
  // becomes a copy of it, or the errors would go to this process's own output.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);  // its own group, so a kill reaches all of it
  // Group 0 stands for the child's own process id, which is why the kill below can use the negated
  // pid to reach xvfb-run and what it started.
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  ProgramRun run;
  if (posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data()) == 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    // With WNOHANG the call returns 0 as long as the child runs, so the loop looks every 20 ms and
    // can still notice the deadline.
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        run.timedOut = true;
        ::kill(-pid, SIGKILL);
        // The killed child still has to be waited for, or it would stay behind as a zombie.
        waitpid(pid, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal has no exit status and gets -1, as after a timeout; timedOut tells
    // the two apart. If the start itself failed, status keeps its initial -1.
    run.status = !run.timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  run.output = text.str();
  return run;
}

// A line counts as an engine log line when it begins with '['; empty lines are dropped too.
std::vector<std::string> ProgramFixture::MessageLines(const ProgramRun& run) {
  std::vector<std::string> lines;
  std::istringstream in(run.output);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '[') lines.push_back(line);
  return lines;
}

ProgramRun ProgramFixture::Script(const std::string& lines, const std::string& window) {
  const auto file = folder / "script.txt";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the program starts. The added quit ends the run, so callers leave it out.
  std::ofstream(file) << lines << "\nquit\n";
  const auto x = window.find('x');
  // Both sides must fit: 540x960 gets the 1024x1024 screen, while 1080x1920 gets 1400x2000.
  const bool fits = std::stoi(window.substr(0, x)) <= 1024 && std::stoi(window.substr(x + 1)) <= 1024;
  return Hatchery({"--scene", "GameScene", "--window", window, "--script", file.string()},
                  fits ? "1024x1024" : "1400x2000");
}

// Only a line that begins with the mark counts. An empty result does not show that the script ran,
// since a program that never started reports no failure either.
std::vector<std::string> ProgramFixture::Failures(const ProgramRun& run) {
  std::vector<std::string> failed;
  std::istringstream in(run.output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("script: FAIL", 0) == 0) failed.push_back(line);
  return failed;
}

namespace {

// A picture file as 32-bit ARGB pixels, or nullptr.
SDL_Surface* LoadPixels(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return nullptr;
  // The conversion gives all pictures one pixel layout, whatever the file held, so PixelOf can
  // read 32-bit values. The caller frees the result.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return s;
}

// Rows are pitch bytes apart, which may be more than the width needs, so the row is found in bytes
// first. The mask drops alpha, so colours that differ only in alpha count as one. The caller keeps
// x and y inside the picture.
Uint32 PixelOf(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFFu;
}

}  // namespace

// The rectangle is clipped to the picture. A file that cannot be read gives an empty set, so a
// test that expects exactly one colour fails on it.
std::set<std::uint32_t> ColoursIn(const std::filesystem::path& file, int x, int y, int w, int h) {
  std::set<std::uint32_t> seen;
  SDL_Surface* s = LoadPixels(file);
  if (!s) return seen;
  for (int py = std::max(0, y); py < std::min(s->h, y + h); ++py)
    for (int px = std::max(0, x); px < std::min(s->w, x + w); ++px) seen.insert(PixelOf(s, px, py));
  SDL_FreeSurface(s);
  return seen;
}

// The result runs from 0 to 765: a pixel of 28, 30, 52 gives 110. A point past the right or bottom
// edge counts as black, and a file that cannot be read gives -1.
int Brightness(const std::filesystem::path& file, int x, int y) {
  SDL_Surface* s = LoadPixels(file);
  if (!s) return -1;
  const Uint32 p = x < s->w && y < s->h ? PixelOf(s, x, y) : 0;
  SDL_FreeSurface(s);
  return static_cast<int>((p >> 16) + ((p >> 8) & 0xFF) + (p & 0xFF));
}

// Both checks are needed: a crash may leave no failed line, and only the status shows it.
void ProgramFixture::ExpectPassed(const ProgramRun& run) {
  EXPECT_EQ(Failures(run), std::vector<std::string>{}) << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
}

Picture Inspect(const std::filesystem::path& file) {
  Picture p;
  SDL_Surface* s = LoadPixels(file);
  if (!s) return p;
  p.w = s->w;
  p.h = s->h;
  std::set<Uint32> seen;
  // Every third pixel of every third row is looked at, 57,600 of the 518,400 in a 540 x 960
  // picture, so the count is a lower bound of the colours present.
  for (int y = 0; y < s->h; y += 3)
    for (int x = 0; x < s->w; x += 3) seen.insert(PixelOf(s, x, y));
  p.colours = seen.size();
  SDL_FreeSurface(s);
  return p;
}

}  // namespace hatchery::test
