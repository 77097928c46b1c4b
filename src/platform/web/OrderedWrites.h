#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/web/RestClient.h"

namespace hatchery {

// Whole-node writes that reach the database in the order they were taken. Requests of one node
// could otherwise overtake each other, and a slow older snapshot would overwrite a newer one.
// So each path has at most one write out at a time; a write taken meanwhile waits, and a newer
// one replaces it while it waits (each write carries the whole node, so only the newest matters).
// When the write out finishes, answered or not, the waiting one is sent. Writes of different
// paths do not wait for each other.
class OrderedWrites {
 public:
  explicit OrderedWrites(RestClient& rest);
  static OrderedWrites& Instance();  // over RestClient::Instance(); never destroyed

  // The body is written now, so later changes of the state do not reach this write.
  template <class Record>
  void Put(std::string_view path, const Record& record) {
    PutText(path, WriteRecord(record));
  }
  void PutText(std::string_view path, std::string json);
  void Delete(std::string_view path);

  // Sees every write the database answered with success, as the answer arrives: its path and the
  // body it stored (empty for a delete). Tests of crashes hold the database to what it answered.
  using AnswerWatcher = std::function<void(const std::string& path, const std::string& json)>;
  void WatchAnswers(AnswerWatcher watcher);

  // A write of this path is out or waiting.
  bool Busy(std::string_view path) const;
  bool Idle() const;
  // Forgets every path and the watcher, as after the HTTP client dropped all requests; answers of writes sent
  // before are ignored.
  void Forget();

 private:
  struct Queue;
  struct Write {
    bool remove = false;
    std::shared_ptr<const std::string> json;  // shared with the answer's watcher
  };
  static void Send(const std::shared_ptr<Queue>& queue, const std::string& path, Write write);
  static void Finished(const std::weak_ptr<Queue>& queue, const std::string& path, const Write& sent,
                       bool ok);

  RestClient& rest_;
  std::shared_ptr<Queue> queue_;
};

}  // namespace hatchery
