/*
 * Collects text and gives it back in pieces of at most 64 KiB, from memory_ or, once the total
 * would pass 1 MiB, from a temporary file. An open file_ marks the switch, which is made once and
 * never undone. append writes at fileBytes_ and next reads at given_, both with explicit offsets,
 * so neither disturbs the other's position.
 */
#include "ReadSpool.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "StoreError.h"

namespace hatchery::services {
namespace {

constexpr std::size_t kMemoryBytes = 1024 * 1024;
constexpr std::size_t kPieceBytes = 64 * 1024;

std::string temporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder && *folder ? folder : "/tmp";
}

// A file without a name: it goes when it is closed, whatever happens to the process.
int anonymousFile() {
  const std::string folder = temporaryFolder();
  // Needs support from the file system; where that is missing, a named file is made below and
  // unlinked at once.
  int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string pattern = (std::filesystem::path(folder) / "hatchery-read-XXXXXX").string();
  fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(pattern.c_str());
  return fd;
}

[[noreturn]] void failed(const char* what) {
  throw StoreError(std::string("temporary file for a big read: ") + what + ": " + std::strerror(errno),
                   errno == ENOSPC);
}

}  // namespace

ReadSpool::~ReadSpool() {
  if (file_ >= 0) ::close(file_);
}

void ReadSpool::spill() {
  file_ = anonymousFile();
  if (file_ < 0) failed("open");
}

void ReadSpool::append(std::string_view text) {
  // Exactly 1 MiB still fits: with 1,000,000 bytes held, 48,576 more stay in memory, while 48,577
  // more start the file.
  if (file_ < 0 && memory_.size() + text.size() <= kMemoryBytes) {
    memory_ += text;
    return;
  }
  if (file_ < 0) {
    spill();
    // file_ is set by now, so this inner call goes straight to the write loop and puts the old
    // text at offset 0. given_ stays right, as the bytes keep their offsets.
    append(std::exchange(memory_, {}));
  }
  while (!text.empty()) {
    const ssize_t written = ::pwrite(file_, text.data(), text.size(), static_cast<off_t>(fileBytes_));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) failed("write");
    fileBytes_ += static_cast<std::size_t>(written);
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool ReadSpool::next(std::string& out) {
  if (file_ < 0) {
    if (given_ >= memory_.size()) return false;
    const std::size_t piece = std::min(kPieceBytes, memory_.size() - given_);
    out.append(memory_, given_, piece);
    given_ += piece;
    return true;
  }
  if (given_ >= fileBytes_) return false;
  const std::size_t start = out.size();
  const std::size_t piece = std::min(kPieceBytes, fileBytes_ - given_);
  out.resize(start + piece);
  ssize_t read;
  while ((read = ::pread(file_, out.data() + start, piece, static_cast<off_t>(given_))) < 0 &&
         errno == EINTR) {
  }
  if (read <= 0) {
    out.resize(start);
    failed("read");
  }
  out.resize(start + static_cast<std::size_t>(read));
  given_ += static_cast<std::size_t>(read);
  return true;
}

}  // namespace hatchery::services
