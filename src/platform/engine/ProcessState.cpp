#include "platform/engine/ProcessState.h"

#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace hatchery {
namespace {
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

bool RegisterStaticsReset(void (*reset)()) {
  Resets().push_back(reset);
  return true;
}

void ResetProcessState() {
  Engine::Get().Reset();
  Input::Reset();
  Camera::Reset();
  Screen::width = 1080;
  Screen::height = 1920;
  for (auto reset : Resets()) reset();
}

}  // namespace hatchery
