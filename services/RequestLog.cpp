/*
 * Turns requests and notes into lines, gathers them in one shared buffer and writes them out on a
 * single thread. push adds to the buffer under the mutex or counts a drop; run takes the whole
 * buffer by a swap and writes it with the mutex free, so callers never wait for the output. The
 * destructor sets stopping, and run answers with done once nothing is left to write.
 */
#include "RequestLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "NodePath.h"

namespace hatchery::services {
namespace {

std::string utcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Keeps a log line one line whatever bytes a client put into its path.
std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A line feed becomes "%0A"; bytes from 0x80 up pass unchanged, so UTF-8 stays as it came.
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

constexpr std::size_t kMaxBufferedBytes = 4 * 1024 * 1024;
constexpr auto kFinalWait = std::chrono::seconds(2);

}  // namespace

RequestLog::RequestLog(const LogSettings& settings)
    : shared_(std::make_shared<Shared>(settings)), thread_([shared = shared_] { run(*shared); }) {}

RequestLog::~RequestLog() {
  std::unique_lock lock(shared_->mutex);
  shared_->stopping = true;
  shared_->wake.notify_one();
  // The wait lets go of the mutex, which run needs in order to finish.
  if (shared_->finished.wait_for(lock, kFinalWait, [this] { return shared_->done; })) {
    lock.unlock();
    thread_.join();
  } else {
    thread_.detach();  // blocked on an output nobody reads: the process ends without it
  }
}

void RequestLog::request(std::string_view method, std::string_view target, int status, double millis) {
  char duration[32];
  std::snprintf(duration, sizeof duration, "%.2fms", millis);
  push(utcStamp() + " " + printable(method) + " " + printable(targetPath(target)) + " " +
       std::to_string(status) + " " + duration + "\n");
}

void RequestLog::note(std::string_view line) { push(std::string(line) + "\n"); }

void RequestLog::push(std::string line) {
  {
    std::lock_guard lock(shared_->mutex);
    // The limit covers waiting text only, not what run is writing at the moment.
    if (shared_->buffer.size() + line.size() > kMaxBufferedBytes) {
      ++shared_->dropped;
      return;
    }
    shared_->buffer += line;
  }
  shared_->wake.notify_one();
}

void RequestLog::run(Shared& shared) {
  std::string writing;
  std::unique_lock lock(shared.mutex);
  for (;;) {
    shared.wake.wait(lock, [&] { return shared.stopping || !shared.buffer.empty() || shared.dropped > 0; });
    if (shared.buffer.empty() && shared.dropped == 0) break;  // stopping, and everything written
    // `writing` is empty here, so the swap leaves an empty buffer behind for new lines.
    writing.swap(shared.buffer);
    if (shared.dropped > 0) {
      writing += std::to_string(shared.dropped) + " log lines dropped: the log was not taken fast enough\n";
      shared.dropped = 0;
    }
    lock.unlock();
    shared.output.write(writing);
    writing.clear();
    lock.lock();
  }
  shared.done = true;
  shared.finished.notify_all();
}

}  // namespace hatchery::services
