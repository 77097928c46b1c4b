#include "Store.h"

#include <future>

namespace hatchery::services {

WriteOutcome writeAndWait(Store& store, NodePath path, std::string text, WriteCondition condition) {
  std::promise<WriteOutcome> outcome;
  store.write(std::move(path), std::move(text), std::move(condition),
              [&outcome](const WriteOutcome& result) { outcome.set_value(result); });
  return outcome.get_future().get();
}

std::string readAll(NodeRead& read) {
  std::string text;
  while (read.next(text)) {
  }
  return text;
}

}  // namespace hatchery::services
