/*
 * Builds the scene's UI objects in layers. Node adds a named child with a position and size;
 * Panel, Picture and Label put an image or a text on such a node; the buttons and ModalCard
 * combine these. The builders return a reference to an object already in the parent's tree, so
 * callers can go on adding children to it. Child finds a built part again by its name.
 */
#include "scenes/SceneKit.h"

#include "platform/engine/Errors.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"

namespace hatchery::scenes {

GameObject& Node(GameObject& parent, std::string name, float x, float y, float w, float h) {
  GameObject& o = parent.AddChild(std::move(name));
  o.transform.localPosition = {x, y, 0};
  o.transform.size = {w, h};
  return o;
}

GameObject& Panel(GameObject& parent, std::string name, float x, float y, float w, float h, Color color,
                  const std::string& sprite) {
  GameObject& o = Node(parent, std::move(name), x, y, w, h);
  auto& img = o.AddComponent<Image>();
  img.sprite = Sprite{sprite.empty() ? std::string(kPlainRectangle) : sprite};
  img.color = color;
  // Lets the image fill the whole rectangle whatever the sprite's proportions; Picture leaves this
  // setting at its default.
  img.preserveAspect = false;
  return o;
}

GameObject& Picture(GameObject& parent, std::string name, float x, float y, float w, float h,
                    const std::string& sprite, Color color) {
  GameObject& o = Node(parent, std::move(name), x, y, w, h);
  auto& img = o.AddComponent<Image>();
  img.sprite = Sprite{sprite};
  img.color = color;
  return o;
}

GameObject& Label(GameObject& parent, std::string name, float x, float y, float w, float h, std::string text,
                  float size, Color color, Text::Align align, bool bold) {
  GameObject& o = Node(parent, std::move(name), x, y, w, h);
  auto& t = o.AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.color = color;
  t.alignment = align;
  t.bold = bold;
  return o;
}

GameObject& TextButton(GameObject& parent, std::string name, float x, float y, float w, float h,
                       std::string text, Color color, std::string labelName, float textSize) {
  // Must come before the call to Panel, which moves `name` away.
  const std::string label = labelName.empty() ? name + "Label" : std::move(labelName);
  GameObject& o = Panel(parent, std::move(name), x, y, w, h, color);
  o.AddComponent<Button>();
  Label(o, label, 8, 4, w - 16, h - 8, std::move(text), textSize, Color::White(), Text::Align::Center, true);
  return o;
}

GameObject& IconButton(GameObject& parent, std::string name, float x, float y, float w, float h,
                       const std::string& sprite, std::string caption) {
  GameObject& o = Panel(parent, std::move(name), x, y, w, h, Style::CardLight);
  o.AddComponent<Button>();
  // The shorter side sets the icon's size so that it fits: at 112 x 124 it is about 65 wide and
  // ends near y = 71, above the caption at about 79.
  const float pic = std::min(w, h) * 0.58f;
  Picture(o, o.name() + "Icon", (w - pic) / 2, 6, pic, pic, sprite);
  Label(o, o.name() + "Caption", 4, h * 0.64f, w - 8, h * 0.34f, std::move(caption), 30, Color::White(),
        Text::Align::Center, true);
  return o;
}

GameObject& ModalCard(GameObject& parent, std::string name, float x, float y, float w, float h, Color color) {
  // The cover takes the parent's size as it is now, so the parent needs its final size first. It
  // starts at the parent's corner, so the card's x and y still count from there.
  GameObject& cover =
      Panel(parent, std::move(name), 0, 0, parent.transform.size.x, parent.transform.size.y, Style::Dim);
  return Panel(cover, cover.name() + "Card", x, y, w, h, color);
}

GameObject& CloseButton(GameObject& card, std::string name) {
  // On a card 840 wide this gives x = 736 and a right edge at 824, which leaves the same 16 as at
  // the top.
  GameObject& o = Panel(card, std::move(name), card.transform.size.x - 104, 16, 88, 88, Style::Red);
  o.AddComponent<Button>();
  Picture(o, o.name() + "Icon", 18, 18, 52, 52, "Close");
  return o;
}

GameObject& Child(GameObject& parent, std::string_view name) {
  // The first match wins, so a sibling with the same name further on is not reachable through
  // here.
  for (auto& child : parent.children())
    if (child->name() == name) return *child;
  throw MissingObjectError(parent.name() + "/" + std::string(name));
}

Text& TextOf(GameObject& o) { return o.RequireComponent<Text>(); }
Image& ImageOf(GameObject& o) { return o.RequireComponent<Image>(); }

}  // namespace hatchery::scenes
