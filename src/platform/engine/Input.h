#pragma once
#include <string_view>

#include "platform/engine/Math.h"

namespace hatchery {

// Input state of the current frame, fed by the desktop program or by a test, cleared after the frame.
namespace Input {
// "Mouse X" and "Mouse Y": pointer movement in this frame; any other axis reads 0.
float GetAxis(std::string_view axis);
Vector2 mousePosition();  // canvas pixels, origin top left
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetBackKeyDown();  // Escape on the desktop

void SetMousePosition(Vector2 canvasPosition);
void AddPointerMotion(float dx, float dy);
void SetMouseButton(int button, bool down);
void PressBackKey();
void EndFrame();
void Reset();
}  // namespace Input

}  // namespace hatchery
