#pragma once
#include <string>

#include "eggs/sEggsBuyButt.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace hatchery::scenes {

// The egg panel's title: the current egg's name in words ("PlantsEgg" reads "Plants Egg").
class EggTitle : public Component {
 public:
  void Update() override {
    auto* label = GetComponent<Text>();
    if (!label || shown_ == sEggsBuyButt::EggName) return;
    shown_ = sEggsBuyButt::EggName;
    std::string words;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
      const char c = shown_[i];
      if (i > 0 && c >= 'A' && c <= 'Z' && !(shown_[i - 1] >= 'A' && shown_[i - 1] <= 'Z')) words += ' ';
      words += c;
    }
    label->text = words;
  }

 private:
  std::string shown_;
};

}  // namespace hatchery::scenes
