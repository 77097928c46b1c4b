#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace hatchery::scenes {

// Shows another label's text: the level panel's coin bar reads the coins to the next level from the
// head-up price bar's label, which the income bar writes.
class LabelMirror : public Component {
 public:
  const Text* source = nullptr;
  void Update() override {
    auto* own = GetComponent<Text>();
    if (own && source && own->text != source->text) own->text = source->text;
  }
};

}  // namespace hatchery::scenes
