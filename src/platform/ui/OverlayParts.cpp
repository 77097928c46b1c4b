/*
 * Builds the shared pieces of the platform's own layers from ordinary scene objects. Area is the
 * base: it adds a child, places it and gives it a picture, and Control puts a label and a button
 * on top of that. Words makes a label with no picture behind it.
 */
#include "platform/ui/OverlayParts.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hatchery::overlay {

namespace {
Image& Picture(GameObject& o, std::string_view sprite, Color color) {
  auto& image = o.AddComponent<Image>();
  image.sprite = Sprite{std::string(sprite)};
  image.color = color;
  // Lets the picture take the object's full width and height instead of keeping its own
  // proportions.
  image.preserveAspect = false;
  return image;
}
}  // namespace

void Fill(GameObject& object, Color color) { Picture(object, kPlainRectangle, color); }

GameObject& Area(GameObject& parent, std::string name, float x, float y, float w, float h, Color color,
                 bool rounded) {
  GameObject& o = parent.AddChild(std::move(name));
  o.transform.localPosition = {x, y, 0};
  o.transform.size = {w, h};
  Picture(o, rounded ? "Rounded" : kPlainRectangle, color);
  return o;
}

GameObject& Words(GameObject& parent, std::string name, float x, float y, float w, float h, std::string text,
                  float size, Color color, bool bold) {
  GameObject& o = parent.AddChild(std::move(name));
  o.transform.localPosition = {x, y, 0};
  o.transform.size = {w, h};
  auto& t = o.AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.color = color;
  t.bold = bold;
  return o;
}

GameObject& Control(GameObject& parent, std::string name, float x, float y, float w, float h,
                    std::string text, Color color, std::function<void()> onClick) {
  // Uses Area's default rounded picture. Picture, label and button share this one object, so
  // hiding or disabling it affects all three.
  GameObject& o = Area(parent, std::move(name), x, y, w, h, color);
  auto& t = o.AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = 44;
  t.bold = true;
  o.AddComponent<Button>().AddListener(std::move(onClick));
  return o;
}

}  // namespace hatchery::overlay
