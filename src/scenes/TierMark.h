#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"

namespace hatchery::scenes {

// A mark on a pet's picture for the tiers above the first: the three tiers of a species share one
// picture, so "Tree2" and "Tree3" would look like "Tree". The mark is its own picture ("TierMark2",
// "TierMark3", or none), over the corner of the picture it marks.
class TierMark : public Component {
 public:
  enum class Pet { InSlot, Selected, OnPlayingPlace };
  Pet pet = Pet::InSlot;
  int index = 0;                   // the slot, or the playing place
  const Sprite* marked = nullptr;  // the picture it marks
  void Update() override;

  // The name of the pet the picture stands for, or "" for none.
  std::string_view PetName() const;
};

// A tier mark `w` wide over the top-right corner of a pet picture in the canvas.
TierMark& MarkTier(GameObject& parent, std::string name, float x, float y, float w, TierMark::Pet pet,
                   int index, const Sprite& marked);

}  // namespace hatchery::scenes
