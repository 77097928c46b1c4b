#pragma once
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hatchery {

// Calls of a component's methods by name after a delay. Keyed by component and method: cancelling a
// name cancels all its pending calls on that component, and forgetting a component ends all of its.
class DelayedCalls {
 public:
  using ComponentId = std::uint64_t;

  void Schedule(ComponentId component, std::string_view method, std::int64_t dueNs,
                std::function<void()> call);
  void Cancel(ComponentId component, std::string_view method);
  void CancelAll(ComponentId component);
  bool IsPending(ComponentId component, std::string_view method) const;
  // Its pending calls never run.
  void Forget(ComponentId component);

  // Runs the calls due by nowNs, earliest first (then in scheduling order), each guarded like every
  // engine callback; calls scheduled while it runs wait for the next time, even with no delay.
  void RunDue(std::int64_t nowNs);
  void Clear();

 private:
  struct Slot {
    std::uint32_t generation = 0;
    int pending = 0;
  };
  struct Pending {
    std::int64_t dueNs;
    std::uint64_t seq;
    ComponentId component;
    std::string method;
    std::uint32_t generation;
    std::function<void()> call;
  };
  struct Later {
    bool operator()(const Pending& a, const Pending& b) const {
      return a.dueNs != b.dueNs ? a.dueNs > b.dueNs : a.seq > b.seq;
    }
  };
  Slot* Find(ComponentId component, std::string_view method);

  std::uint64_t nextSeq_ = 0;
  std::priority_queue<Pending, std::vector<Pending>, Later> queue_;
  std::unordered_map<ComponentId, std::unordered_map<std::string, Slot>> slots_;
};

}  // namespace hatchery
