#include "platform/engine/ProcessState.h"

#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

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
  Application::Reset();
  Input::Reset();
  Camera::Reset();
  Screen::Reset();
  for (auto reset : Resets()) reset();
}

}  // namespace hatchery
