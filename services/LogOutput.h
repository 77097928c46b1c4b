#pragma once
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace hatchery::services {

struct LogSettings {
  std::filesystem::path file;                   // empty: standard output
  std::size_t maxFileBytes = 64 * 1024 * 1024;  // past this the file is rotated
  std::size_t keptFiles = 3;                    // rotated files kept: FILE.1 (newest) to FILE.N
};

// Where log text goes: standard output, or a file that is rotated by size (FILE becomes FILE.1,
// FILE.1 becomes FILE.2, and so on; the oldest is dropped). Used by one thread.
class LogOutput {
 public:
  explicit LogOutput(const LogSettings& settings);  // throws std::runtime_error when FILE cannot be opened
  ~LogOutput();
  LogOutput(const LogOutput&) = delete;
  LogOutput& operator=(const LogOutput&) = delete;

  void write(std::string_view text);

 private:
  void open();
  void rotate();

  LogSettings settings_;
  int fd_;
  std::size_t size_ = 0;
};

}  // namespace hatchery::services
