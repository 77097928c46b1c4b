// The inventory re-sort and the grid redraw: time per run and heap allocations per run, counted by a
// replacement of the global allocation functions. Both must allocate nothing once the grid exists.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "core/VarCntrl.h"
#include "pets/ButtUpgrade.h"
#include "pets/Pets.h"
#include "pets/PetsAdder.h"
#include "pets/SlotNames.h"
#include "pets/SlotsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameSceneBindings.h"
#include "scenes/GameSceneParts.h"

#include "support/CountingAllocator.h"

namespace hatchery {
namespace {

// The game scene's pets panel and playing-pets bar, as the scene builds and wires them, open.
Pets* BuildGrid() {
  ResetProcessState();
  SceneRegistry::Register("Grid", [](Scene& s) {
    scenes::GameSceneParts parts;
    parts.scene = &s;
    scenes::BuildPlayingPetsBar(parts);
    scenes::BuildPetsPanel(parts);
    scenes::Wire(s, scenes::GameSceneSection("PetsScrollView"));
  });
  Engine::Get().LoadSceneNow("Grid");
  Engine::Get().Frame(0.02f);
  return Engine::Get().activeScene()->Find("PetsScrollView")->GetComponent<Pets>();
}

// A full inventory of every species and tier, lowest rate first in slot order so it needs sorting.
void FillUnsorted() {
  for (int i = 0; i < 100; ++i) {
    const auto s = static_cast<std::size_t>(i);
    std::string name(PetSpecies::Names[s % PetSpecies::kCount]);
    if (i >= 60) name += (i % 2 ? "2" : "3");
    Pets::petName[s] = name;
    Pets::petRarity[s] = "DoubleBallIceCreamRarity";  // longer than the small-string buffer
    Pets::CoinsAdd[s] = static_cast<float>(i + 1);
    Pets::oEqupied[s] = i % 7 == 0;
  }
  Pets::PetsNumber = 100;
}

void Report(benchmark::State& state, long long counted) {
  if (!bench::CounterWorks(state)) return;
  state.counters["allocs_per_run"] =
      benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
  if (counted != 0) state.SkipWithError("allocated on the hot path");
}

// The worst re-sort: 100 pets in reverse order.
void BM_ResortFullInventoryReversed(benchmark::State& state) {
  BuildGrid();
  long long counted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillUnsorted();
    state.ResumeTiming();
    const long long before = bench::Allocations();
    Pets::setStats();
    counted += bench::Allocations() - before;
  }
  Report(state, counted);
  ResetProcessState();
}
BENCHMARK(BM_ResortFullInventoryReversed);

// The re-sort an add makes: a new best pet climbs from slot 99 to slot 0.
void BM_ResortAfterAddOfNewBest(benchmark::State& state) {
  BuildGrid();
  FillUnsorted();
  Pets::setStats();
  long long counted = 0;
  float top = 1000;
  for (auto _ : state) {
    Pets::CoinsAdd[99] = top;
    top += 1;
    const long long before = bench::Allocations();
    Pets::setStats();
    counted += bench::Allocations() - before;
  }
  Report(state, counted);
  ResetProcessState();
}
BENCHMARK(BM_ResortAfterAddOfNewBest);

// One requested redraw of the 100 slot pictures, as the fixed step runs it.
void BM_GridRedraw(benchmark::State& state) {
  Pets* pets = BuildGrid();
  FillUnsorted();
  Pets::setStats();
  pets->FixedUpdate();  // the first draw gives every picture its name
  long long counted = 0;
  for (auto _ : state) {
    Pets::setImages = true;
    const long long before = bench::Allocations();
    pets->FixedUpdate();
    counted += bench::Allocations() - before;
  }
  if (Pets::setImages) state.SkipWithError("redraw did not finish");
  Report(state, counted);
  ResetProcessState();
}
BENCHMARK(BM_GridRedraw);

// An upgrade press on the lowest pet: the level, its re-sort to the top and the coin rate.
void BM_UpgradePressWithResort(benchmark::State& state) {
  BuildGrid();
  FillUnsorted();
  Pets::setStats();
  ButtUpgrade upgrade;
  long long counted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Pets::oSelected.fill(false);
    Pets::oSelected[99] = true;
    Pets::lvl[99] = 0;
    Pets::Upgradelvlprice[99] = 1;
    Pets::CoinsAdd[99] = 0.5f;
    VarCntrl::Coins = 1e9f;
    state.ResumeTiming();
    const long long before = bench::Allocations();
    Pets::CoinsAdd[99] += 1e6f;  // the step of a pet that outgrows all others
    upgrade.OnClick();
    counted += bench::Allocations() - before;
  }
  Report(state, counted);
  ResetProcessState();
}
BENCHMARK(BM_UpgradePressWithResort);

// A delete press with five marked pets: emptying, re-sort and coin rate.
void BM_DeletePressFiveMarked(benchmark::State& state) {
  Pets* pets = BuildGrid();
  long long counted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillUnsorted();
    Pets::setStats();
    for (int slot : {3, 20, 41, 77, 98}) Pets::oSelectedToDeleted[static_cast<std::size_t>(slot)] = true;
    state.ResumeTiming();
    const long long before = bench::Allocations();
    pets->PetsDeleting();
    counted += bench::Allocations() - before;
  }
  Report(state, counted);
  ResetProcessState();
}
BENCHMARK(BM_DeletePressFiveMarked);

}  // namespace
}  // namespace hatchery

BENCHMARK_MAIN();
