#include "scenes/TierMark.h"

#include <string>

#include "data/PetSpecies.h"
#include "pets/Pets.h"
#include "platform/ui/Image.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {

namespace {

std::string_view SelectedPet() {
  for (std::size_t i = 0; i < Pets::oSelected.size(); ++i)
    if (Pets::oSelected[i] && Pets::petName[i] != "Unknow") return Pets::petName[i];
  return "";
}

// The playing places hold the equipped pets in slot order, as the bar was last filled.
std::string_view PetOnPlace(int place) {
  int k = 0;
  for (int j = 0; j + 1 < Pets::SlotsStorage; ++j) {
    if (!Pets::oEqupied.at(static_cast<std::size_t>(j))) continue;
    if (k++ == place) return Pets::petName[static_cast<std::size_t>(j)];
  }
  return "";
}

}  // namespace

std::string_view TierMark::PetName() const {
  switch (pet) {
    case Pet::InSlot:
      return Pets::petName.at(static_cast<std::size_t>(index));
    case Pet::Selected:
      return SelectedPet();
    case Pet::OnPlayingPlace:
      return PetOnPlace(index);
  }
  return "";
}

void TierMark::Update() {
  Sprite mark;
  // Only while the picture shows that pet's species: a bar not yet refilled marks nothing wrongly.
  if (auto tier = PetSpecies::Parse(PetName());
      tier && tier->tier >= 2 && marked &&
      marked->name == PetSpecies::Names[static_cast<std::size_t>(tier->species)])
    mark = Sprite{"TierMark" + std::to_string(tier->tier)};
  if (auto* image = GetComponent<Image>()) image->sprite = mark;
  if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = mark;
}

TierMark& MarkTier(GameObject& parent, std::string name, float x, float y, float w, TierMark::Pet pet,
                   int index, const Sprite& marked) {
  auto& mark = Picture(parent, std::move(name), x, y, w, w / 1.5f, "").AddComponent<TierMark>();
  mark.pet = pet;
  mark.index = index;
  mark.marked = &marked;
  return mark;
}

}  // namespace hatchery::scenes
