// The income tick and the inventory re-sort: time per call and heap allocations per call.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include "core/CoinsBar.h"
#include "core/VarCntrl.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/GameSceneBindings.h"
#include "scenes/GameSceneParts.h"

#include "support/CountingAllocator.h"

namespace hatchery {
namespace {

using bench::Allocations;
using bench::CounterWorks;

// The game scene's income bar, as the scene builds and wires it, with the labels it writes.
struct IncomeScene {
  CoinsBar* bar = nullptr;
  Image* image = nullptr;

  IncomeScene() {
    ResetProcessState();
    SceneRegistry::Register("BenchIncome", [](Scene& s) {
      s.CreateObject("PetsScrollView");
      scenes::GameSceneParts parts;
      parts.scene = &s;
      scenes::BuildWorld(parts);
      parts.coinsLabel = &s.CreateObject("TextCoins").AddComponent<Text>();
      parts.coinsLabel->text = "1.23M";
      scenes::BuildIncomeBar(parts);
      scenes::Wire(s, scenes::GameSceneSection("IncomeArea"));
    });
    Engine::Get().LoadSceneNow("BenchIncome");
    Scene& scene = *Engine::Get().activeScene();
    bar = scene.FindIncludingInactive("CoinsBar")->GetComponent<CoinsBar>();
    image = scene.FindIncludingInactive("CoinsBar")->GetComponent<Image>();
    scene.FindIncludingInactive("ReqUpPriceSlider")->GetComponent<Slider>()->maxValue = 1e30f;
    Engine::Get().Frame(0.02f);  // starts the bar
    VarCntrl::AddsCoins = 1234;
    for (int i = 0; i < 200; ++i) bar->FixedUpdate();  // past the one-time hide and the first payouts
  }
  ~IncomeScene() { ResetProcessState(); }
};

// A fixed step that does not pay out.
void BM_IncomeTickWithoutPayout(benchmark::State& state) {
  if (!CounterWorks(state)) return;
  IncomeScene scene;
  const std::size_t before = Allocations();
  for (auto _ : state) {
    scene.image->SetFillAmount(0);
    scene.bar->FixedUpdate();
  }
  state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(Allocations() - before) /
                                                         static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IncomeTickWithoutPayout);

// A fixed step that pays out: the coins grow and both texts are made again.
void BM_IncomeTickWithPayout(benchmark::State& state) {
  if (!CounterWorks(state)) return;
  IncomeScene scene;
  const std::size_t before = Allocations();
  for (auto _ : state) {
    scene.image->SetFillAmount(1);
    scene.bar->FixedUpdate();
  }
  state.counters["allocs_per_payout"] = benchmark::Counter(static_cast<double>(Allocations() - before) /
                                                           static_cast<double>(state.iterations()));
  benchmark::DoNotOptimize(VarCntrl::Coins);
}
BENCHMARK(BM_IncomeTickWithPayout);

// The bar left alone: 51 fixed steps per payout, as in play.
void BM_IncomeTickUntouched(benchmark::State& state) {
  if (!CounterWorks(state)) return;
  IncomeScene scene;
  const std::size_t before = Allocations();
  for (auto _ : state) scene.bar->FixedUpdate();
  state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(Allocations() - before) /
                                                         static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IncomeTickUntouched);

// A whole engine frame holding one fixed step of the income scene.
void BM_EngineFrameWithIncomeBar(benchmark::State& state) {
  if (!CounterWorks(state)) return;
  IncomeScene scene;
  const std::size_t before = Allocations();
  for (auto _ : state) Engine::Get().Frame(0.02f);
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(Allocations() - before) /
                                                          static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EngineFrameWithIncomeBar);

// The re-sort after an add that fills the inventory (99 pets + 1). Arg 0: the new pet has the
// highest rate and climbs from slot 99 to slot 0 (the worst case); arg 1: it belongs in the middle.
void BM_ResortAfterAddIntoFullInventory(benchmark::State& state) {
  if (!CounterWorks(state)) return;
  ResetProcessState();
  const bool climbsToTop = state.range(0) == 0;
  for (int i = 0; i < 99; ++i) PetsAdder::AddPet("Pet" + std::to_string(i % 10), "Common", 1000 + 2 * i);
  std::int64_t top = 100000;
  std::size_t allocs = 0;
  for (auto _ : state) {
    const std::int64_t rate = climbsToTop ? top++ : 1099;  // between the 49th and the 50th pet
    const std::size_t before = Allocations();
    PetsAdder::AddPet("Newcomer", "Epic", rate);
    allocs += Allocations() - before;
    benchmark::DoNotOptimize(Pets::CoinsAdd.data());
    state.PauseTiming();
    // Take the new pet out again: empty its slot and sort it back to the end, untimed.
    for (std::size_t s = 0; s < 100; ++s)
      if (Pets::petName[s] == "Newcomer") {
        Pets::petName[s] = "Unknow";
        Pets::CoinsAdd[s] = 0;
        break;
      }
    Pets::PetsNumber -= 1;
    Pets::setStats();
    state.ResumeTiming();
  }
  state.counters["allocs_per_resort"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
  ResetProcessState();
}
BENCHMARK(BM_ResortAfterAddIntoFullInventory)->Arg(0)->Arg(1);

// The re-sort alone on a full, already sorted inventory.
void BM_ResortOfSortedFullInventory(benchmark::State& state) {
  if (!CounterWorks(state)) return;
  ResetProcessState();
  for (int i = 0; i < 100; ++i) PetsAdder::AddPet("Pet" + std::to_string(i % 10), "Common", 1000 + i);
  const std::size_t before = Allocations();
  for (auto _ : state) Pets::setStats();
  state.counters["allocs_per_resort"] = benchmark::Counter(static_cast<double>(Allocations() - before) /
                                                           static_cast<double>(state.iterations()));
  ResetProcessState();
}
BENCHMARK(BM_ResortOfSortedFullInventory);

}  // namespace
}  // namespace hatchery

BENCHMARK_MAIN();
