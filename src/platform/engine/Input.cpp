#include "platform/engine/Input.h"

#include <array>

namespace hatchery::Input {
namespace {
struct State {
  Vector2 position;
  float axisX = 0, axisY = 0;
  std::array<bool, 3> held{};
  std::array<bool, 3> pressed{};
  bool back = false;
};
State& S() {
  static State s;
  return s;
}
bool Valid(int button) { return button >= 0 && button < 3; }
}  // namespace

float GetAxis(std::string_view axis) {
  if (axis == "Mouse X") return S().axisX;
  if (axis == "Mouse Y") return S().axisY;
  return 0;
}
Vector2 mousePosition() { return S().position; }
bool GetMouseButtonDown(int button) { return Valid(button) && S().pressed[button]; }
bool GetMouseButton(int button) { return Valid(button) && S().held[button]; }
bool GetBackKeyDown() { return S().back; }

void SetMousePosition(Vector2 p) { S().position = p; }
void AddPointerMotion(float dx, float dy) {
  S().axisX += dx;
  S().axisY += dy;
}
void SetMouseButton(int button, bool down) {
  if (!Valid(button)) return;
  if (down && !S().held[button]) S().pressed[button] = true;
  S().held[button] = down;
}
void PressBackKey() { S().back = true; }
void EndFrame() {
  S().axisX = S().axisY = 0;
  S().pressed = {};
  S().back = false;
}
void Reset() { S() = State{}; }

}  // namespace hatchery::Input
