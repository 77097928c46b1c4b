#pragma once

namespace hatchery {

// Every class with static state registers its ResetStatics here; ResetProcessState restores the whole
// process to its start values (engine, frame-rate settings, input, camera, screen and every registered
// class). Every test starts from it.
bool RegisterStaticsReset(void (*reset)());
void ResetProcessState();

}  // namespace hatchery

// At namespace scope in the class's .cpp: HATCHERY_RESET_STATICS(VarCntrl)
#define HATCHERY_RESET_STATICS(Class)                           \
  [[maybe_unused]] static const bool hatcheryStaticsOf##Class = \
      ::hatchery::RegisterStaticsReset(&Class::ResetStatics)
