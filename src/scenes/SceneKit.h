#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hatchery::scenes {

// Small builders for the scene's objects. Positions are the top-left corner relative to the parent,
// in canvas pixels (1080 x 1920).
namespace Style {
inline constexpr Color Card = Color::FromBytes(28, 30, 52);
inline constexpr Color Dim = Color::FromBytes(6, 6, 16, 170);  // over the world behind an open panel
inline constexpr Color CardLight = Color::FromBytes(52, 56, 92, 255);
inline constexpr Color Bar = Color::FromBytes(20, 22, 40, 230);
inline constexpr Color Green = Color::FromBytes(46, 184, 92);
inline constexpr Color Magenta = Color::FromBytes(200, 60, 200);
inline constexpr Color Blue = Color::FromBytes(52, 120, 220);
inline constexpr Color Orange = Color::FromBytes(240, 140, 30);
inline constexpr Color Red = Color::FromBytes(210, 60, 60);
inline constexpr Color Grey = Color::FromBytes(110, 110, 125);
inline constexpr Color Gold = Color::FromBytes(255, 210, 70);
inline constexpr Color Ink = Color::FromBytes(30, 30, 40);
}  // namespace Style


GameObject& Node(GameObject& parent, std::string name, float x, float y, float w, float h);
// A rounded card or plain rectangle (sprite "" is the plain rectangle).
GameObject& Panel(GameObject& parent, std::string name, float x, float y, float w, float h, Color color,
                  const std::string& sprite = "Rounded");
GameObject& Picture(GameObject& parent, std::string name, float x, float y, float w, float h,
                    const std::string& sprite, Color color = Color::White());
GameObject& Label(GameObject& parent, std::string name, float x, float y, float w, float h, std::string text,
                  float size, Color color = Color::White(), Text::Align align = Text::Align::Center,
                  bool bold = false);
// Controls are built without handlers: what a click calls is the scene's bindings table.
// A rounded button with a label child named labelName (or "<name>Label").
GameObject& TextButton(GameObject& parent, std::string name, float x, float y, float w, float h,
                       std::string text, Color color, std::string labelName = "", float textSize = 40);
// A round icon button: a picture with a caption under it.
GameObject& IconButton(GameObject& parent, std::string name, float x, float y, float w, float h,
                       const std::string& sprite, std::string caption);
// A small opaque card over its parent card, which it dims and keeps from clicks while it is open. The
// object named `name` covers the parent; the card is its child "<name>Card", returned.
GameObject& ModalCard(GameObject& parent, std::string name, float x, float y, float w, float h, Color color);
// A close control in the top-right corner of a panel card.
GameObject& CloseButton(GameObject& card, std::string name);

// A direct child by name, or an error of the scene.
GameObject& Child(GameObject& parent, std::string_view name);

Text& TextOf(GameObject& o);
Image& ImageOf(GameObject& o);

}  // namespace hatchery::scenes
