#include "platform/web/OrderedWrites.h"

#include <map>
#include <optional>

#include "platform/engine/ProcessState.h"

namespace hatchery {

// A path is present while one of its writes is out; its value is the write waiting behind it.
struct OrderedWrites::Queue {
  RestClient& rest;
  std::map<std::string, std::optional<Write>, std::less<>> paths;
  AnswerWatcher watcher;
};

OrderedWrites::OrderedWrites(RestClient& rest)
    : rest_(rest), queue_(std::make_shared<Queue>(Queue{rest, {}, {}})) {}

OrderedWrites& OrderedWrites::Instance() {
  static OrderedWrites* instance = new OrderedWrites(RestClient::Instance());
  return *instance;
}

void OrderedWrites::PutText(std::string_view path, std::string json) {
  Write write{false, std::make_shared<const std::string>(std::move(json))};
  auto found = queue_->paths.find(path);
  if (found != queue_->paths.end()) {
    found->second = std::move(write);
    return;
  }
  Send(queue_, std::string(path), std::move(write));
}

void OrderedWrites::Delete(std::string_view path) {
  static const auto none = std::make_shared<const std::string>();
  auto found = queue_->paths.find(path);
  if (found != queue_->paths.end()) {
    found->second = Write{true, none};
    return;
  }
  Send(queue_, std::string(path), Write{true, none});
}

void OrderedWrites::WatchAnswers(AnswerWatcher watcher) { queue_->watcher = std::move(watcher); }

void OrderedWrites::Send(const std::shared_ptr<Queue>& queue, const std::string& path, Write write) {
  // The answer holds the queue weakly: a forgotten queue, or one whose owner is gone, ignores it.
  auto done = [weak = std::weak_ptr<Queue>(queue), path, write](bool ok) { Finished(weak, path, write, ok); };
  const RestClient::RequestId id =
      write.remove ? queue->rest.Delete(path, done) : queue->rest.PutText(path, *write.json, done);
  if (id != 0) {
    queue->paths.try_emplace(path);
  } else {
    queue->paths.erase(path);  // not started: nothing is out, nothing waits behind it
  }
}

void OrderedWrites::Finished(const std::weak_ptr<Queue>& weak, const std::string& path, const Write& sent,
                             bool ok) {
  const std::shared_ptr<Queue> queue = weak.lock();
  if (!queue) return;
  if (ok && queue->watcher) queue->watcher(path, *sent.json);
  auto found = queue->paths.find(path);
  if (found == queue->paths.end()) return;
  std::optional<Write> waiting = std::move(found->second);
  queue->paths.erase(found);
  if (waiting) Send(queue, path, std::move(*waiting));
}

bool OrderedWrites::Busy(std::string_view path) const { return queue_->paths.contains(path); }

bool OrderedWrites::Idle() const { return queue_->paths.empty(); }

void OrderedWrites::Forget() { queue_ = std::make_shared<Queue>(Queue{rest_, {}, {}}); }

namespace {

// A fresh process has no writes out.
struct OrderedWritesState {
  static void ResetStatics() { OrderedWrites::Instance().Forget(); }
};
HATCHERY_RESET_STATICS(OrderedWritesState);

}  // namespace

}  // namespace hatchery
