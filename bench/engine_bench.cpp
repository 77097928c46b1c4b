#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"

namespace hatchery {
namespace {

struct Trivial : Component {
  int updates = 0, steps = 0;
  void Update() override { ++updates; }
  void FixedUpdate() override { ++steps; }
};

// One frame of a scene with 500 active components doing trivial work.
void BM_FrameWith500Components(benchmark::State& state) {
  ResetProcessState();
  SceneRegistry::Register("Bench", [](Scene& s) {
    for (int i = 0; i < 50; ++i) {
      GameObject& parent = s.CreateObject("group" + std::to_string(i));
      for (int j = 0; j < 10; ++j) parent.AddChild("c" + std::to_string(j)).AddComponent<Trivial>();
    }
  });
  Engine::Get().LoadSceneNow("Bench");
  for (auto _ : state) Engine::Get().Frame(0.02f);
  state.SetItemsProcessed(state.iterations() * 500);
  ResetProcessState();
}
BENCHMARK(BM_FrameWith500Components);

// The delayed-call queue with 10,000 pending calls: one frame that runs one call and schedules one.
void BM_DelayedCallsWith10000Pending(benchmark::State& state) {
  ResetProcessState();
  Trivial* owner = nullptr;
  SceneRegistry::Register("Bench", [&](Scene& s) { owner = &s.CreateObject("o").AddComponent<Trivial>(); });
  Engine::Get().LoadSceneNow("Bench");
  for (int i = 0; i < 10000; ++i) owner->Invoke("call" + std::to_string(i % 100), 1000.0f + i, [] {});
  int fired = 0;
  for (auto _ : state) {
    owner->Invoke("tick", 0.0f, [&] { ++fired; });
    Engine::Get().Frame(0.001f);
  }
  benchmark::DoNotOptimize(fired);
  ResetProcessState();
}
BENCHMARK(BM_DelayedCallsWith10000Pending);

}  // namespace
}  // namespace hatchery

BENCHMARK_MAIN();
