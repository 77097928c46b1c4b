#pragma once
// Counting allocator for a benchmark program: every global operator new goes through here. Include it
// in exactly one file of the program (each bench/*.cpp is a program of its own).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

namespace hatchery::bench {
inline std::atomic<long long> allocations{0};

inline void* Allocate(std::size_t size, std::size_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (size == 0) size = 1;
  void* p = alignment > alignof(std::max_align_t)
                ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                : std::malloc(size);
  if (!p) throw std::bad_alloc();
  return p;
}

inline long long Allocations() { return allocations.load(std::memory_order_relaxed); }

// A zero count means something only if the counter sees allocations at all.
inline bool CounterWorks(benchmark::State& state) {
  const long long before = Allocations();
  auto* probe = new std::string(64, 'x');
  benchmark::DoNotOptimize(probe);
  delete probe;
  if (Allocations() - before >= 1) return true;
  state.SkipWithError("the counting allocator is not in use");
  return false;
}
}  // namespace hatchery::bench

// The replacements pair malloc with free themselves; the compiler only sees new paired with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) { return hatchery::bench::Allocate(size, alignof(std::max_align_t)); }
void* operator new[](std::size_t size) { return hatchery::bench::Allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t a) {
  return hatchery::bench::Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return hatchery::bench::Allocate(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return hatchery::bench::Allocate(size, alignof(std::max_align_t));
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
