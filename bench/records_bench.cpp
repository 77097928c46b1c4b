// The player record as every save builds it: a snapshot of the whole state written as JSON text.
// Time per record and heap allocations per record, for a player with a full inventory.
#include <benchmark/benchmark.h>

#include <string>

#include "core/VarCntrl.h"
#include "online/EggsPanelData.h"
#include "online/PlayerData.h"
#include "data/PetSpecies.h"
#include "pets/Pets.h"
#include "platform/engine/ProcessState.h"
#include "platform/web/Record.h"

#include "support/CountingAllocator.h"

namespace hatchery {
namespace {

using bench::Allocations;
using bench::CounterWorks;

// A late-game player: 100 pets of every species and tier, rates and prices that need all their digits.
void LateGamePlayer() {
  ResetProcessState();
  VarCntrl::PlayerName = "guest12345";
  VarCntrl::PlayerPassword =
      "$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHRzb21lc2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaA";
  VarCntrl::Coins = 123456789.123f;
  VarCntrl::Gems = 4321.5f;
  VarCntrl::LvL = 7;
  VarCntrl::Rebirths = 64;
  for (int slot = 0; slot < 100; ++slot) {
    const auto species = static_cast<std::size_t>(slot % PetSpecies::kCount);
    Pets::petName[slot] = std::string(PetSpecies::Names[species]) + (slot % 3 == 0   ? ""
                                                                     : slot % 3 == 1 ? "2"
                                                                                     : "3");
    Pets::petRarity[slot] = std::string(
        PetSpecies::RarityNames[static_cast<std::size_t>(PetSpecies::Rarity(static_cast<int>(species)))]);
    Pets::lvl[slot] = slot % 10 + 1;
    Pets::Upgradelvlprice[slot] = 1000.37f * static_cast<float>(slot + 1);
    Pets::CoinsAdd[slot] = 12.345678f * static_cast<float>(100 - slot);
    Pets::oEqupied[slot] = slot < 8;
  }
  Pets::PetsNumber = 100;
  VarCntrl::PetsTaken4 = {1, 1, 1, 1, 0, 1};
}

void Report(benchmark::State& state, long long allocations) {
  state.counters["allocs_per_record"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// What a save does: a fresh snapshot and a fresh text.
void BM_PlayerRecordFresh(benchmark::State& state) {
  if (!CounterWorks(state)) return;
  LateGamePlayer();
  const long long before = Allocations();
  for (auto _ : state) {
    const PlayerData record;
    std::string text = WriteRecord(record);
    benchmark::DoNotOptimize(text.data());
  }
  Report(state, Allocations() - before);
  ResetProcessState();
}
BENCHMARK(BM_PlayerRecordFresh);

// The same record kept and refreshed, written into a kept buffer: nothing to allocate once warm.
void BM_PlayerRecordReused(benchmark::State& state) {
  if (!CounterWorks(state)) return;
  LateGamePlayer();
  PlayerData record;
  std::string text;
  WriteRecord(record, text);  // warm-up: the buffer reaches its size
  const long long before = Allocations();
  for (auto _ : state) {
    record.TakeState();
    WriteRecord(record, text);
    benchmark::DoNotOptimize(text.data());
  }
  Report(state, Allocations() - before);
  state.counters["bytes"] = static_cast<double>(text.size());
  ResetProcessState();
}
BENCHMARK(BM_PlayerRecordReused);

void BM_EggsRecordFresh(benchmark::State& state) {
  if (!CounterWorks(state)) return;
  LateGamePlayer();
  const long long before = Allocations();
  for (auto _ : state) {
    std::string text = WriteRecord(EggsPanelData());
    benchmark::DoNotOptimize(text.data());
  }
  Report(state, Allocations() - before);
  ResetProcessState();
}
BENCHMARK(BM_EggsRecordFresh);

}  // namespace
}  // namespace hatchery

BENCHMARK_MAIN();
