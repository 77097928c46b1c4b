#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hatchery::scenes {

// A button that shows whether it can be pressed: its colour and caption follow its interactable flag.
class InteractableLook : public Component {
 public:
  Button* button = nullptr;
  Image* image = nullptr;
  Text* caption = nullptr;
  Color on, off;
  std::string onText, offText;

  void Update() override {
    const bool can = button->interactable;
    image->color = can ? on : off;
    caption->text = can ? onText : offText;
  }
};

}  // namespace hatchery::scenes
