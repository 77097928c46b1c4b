#pragma once
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace hatchery::overlay {

// The look the platform's own layers share (canvas pixels, top-left corner relative to the parent).
namespace Look {
inline constexpr Color Shade = Color::FromBytes(8, 8, 16, 246);
inline constexpr Color Dim = Color::FromBytes(0, 0, 0, 170);
inline constexpr Color Card = Color::FromBytes(28, 30, 52, 255);
inline constexpr Color Ink = Color::FromBytes(30, 30, 40);
inline constexpr Color Paper = Color::FromBytes(244, 244, 248);
inline constexpr Color Muted = Color::FromBytes(190, 192, 210);
inline constexpr Color Gold = Color::FromBytes(255, 210, 70);
inline constexpr Color Go = Color::FromBytes(46, 184, 92);
inline constexpr Color Stop = Color::FromBytes(210, 60, 60);
inline constexpr Color Quiet = Color::FromBytes(110, 110, 125);
}  // namespace Look

// Fills the object itself with a plain rectangle of the colour.
void Fill(GameObject& object, Color color);
// A filled area: a plain rectangle, or a rounded card.
GameObject& Area(GameObject& parent, std::string name, float x, float y, float w, float h, Color color,
                 bool rounded = true);
// A centred label.
GameObject& Words(GameObject& parent, std::string name, float x, float y, float w, float h, std::string text,
                  float size, Color color, bool bold = false);
// A rounded button with its label on it.
GameObject& Control(GameObject& parent, std::string name, float x, float y, float w, float h,
                    std::string text, Color color, std::function<void()> onClick);

}  // namespace hatchery::overlay
