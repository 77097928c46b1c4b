#pragma once
#include <array>
#include <string>

#include "data/FilledArray.h"
#include "data/PetSpecies.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The pet inventory: parallel arrays indexed by slot, kept sorted by coin rate, highest first. Slot
// operations use entries 0 to SlotsStorage - 1; entry 100 keeps its new-player value. oPetsPlaying is
// indexed by place of the playing-pets bar instead.
//
// The component is the pets panel: it draws the grid, selects, marks and deletes, makes shiny pets and
// fills the playing-pets bar. Its scene objects are set by the scene builder.
class Pets : public Component {
 public:
  static constexpr int kEntries = 101;
  template <class T>
  using Slots = std::array<T, kEntries>;

  static inline int SlotsStorage = 100;
  static inline Slots<std::string> petName = FilledArray<std::string, kEntries>("Unknow");
  static inline Slots<std::string> petRarity = FilledArray<std::string, kEntries>("Unknow");
  static inline Slots<int> lvl{};
  static inline Slots<float> Upgradelvlprice{};
  static inline Slots<float> CoinsAdd{};
  static inline int PetsNumber = 0;
  static inline int MaxoEqupied = 2;
  static inline int AlloEqupied = 0;
  static inline int GamePets = 30;
  static inline Slots<bool> oSelected{};
  static inline Slots<bool> oSelectedToDeleted{};
  static inline Slots<bool> oEqupied{};
  static inline Slots<bool> oEqupiedINgame{};
  static inline Slots<bool> oPetsPlaying{};
  static inline bool PetsPanel = false;
  static inline bool setImages = false;
  static inline std::string shinyName;
  static inline int shinyCount = 0;

  // Re-sorts slots 0..99 by coin rate (stable, highest first) and recounts AlloEqupied. In place, no
  // allocation.
  static void setStats();
  // The last step of every add; does nothing, as the inventory reaches the cloud with the player record.
  static void Save() {}

  // Scene part. The empty-slot picture and one picture per species (in species order); the three
  // tiers of a species share its picture.
  Sprite Unknow;
  std::array<Sprite, PetSpecies::kCount> SpeciesPictures;
  Sprite& Picture(std::string_view species) {
    return SpeciesPictures.at(static_cast<std::size_t>(PetSpecies::Find(species)));
  }
  const Sprite& PictureFor(std::string_view petName) const;

  GameObject* PanelPetName = nullptr;
  GameObject* EquipButt = nullptr;
  GameObject* MakeShinyButt = nullptr;
  GameObject* BGUpgradeButt = nullptr;
  GameObject* DeleteButt1 = nullptr;
  GameObject* ShinyPanel = nullptr;
  Text* TextLvLs = nullptr;

  void Start() override;
  // Redraws the grid when a redraw is requested and the grid is open.
  void FixedUpdate() override;
  // A click on grid slot ID: selects it or toggles its delete mark, by the pointer mode.
  void OnClick(int ID);
  void PetsDeleting();
  static void ReseteSelectingPets();
  static void setActiveSetIMGStrue();
  static void setActiveSetIMGSfalse();
  void ShinybuttFalse();
  void ShinyPanelSetActive();
  void ShinyButt();
  void setPetsPlayingIMGS();

  static bool IsEmpty(int slot) { return petName[static_cast<std::size_t>(slot)] == "Unknow"; }
  static void ResetStatics();

 private:
  static void SwapSlots(std::size_t a, std::size_t b);
  static int UsableSlots() { return SlotsStorage < kEntries ? SlotsStorage : kEntries; }
  void Select(int ID);
  void ToggleDeleteMark(int ID);
  void CountShinyCopies(int ID);
  void RemoveShinyCopies();
  void ResetPetPanelAfterShiny();

  bool gridDrawn_ = false;  // the grid has had its first redraw in this scene
};

}  // namespace hatchery
