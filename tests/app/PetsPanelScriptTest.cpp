// The pets panel as a player sees it, driven by test scripts in the real window.
#include <string>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

using PetsPanelScriptTest = ProgramFixture;

// One pet hatched from the first egg, the pets panel open with that pet selected.
const std::string kOnePetSelected =
    "wait 2\nclick EggsButt\nclick BuyButt\nwait 7\nclick EggsClose\nclick PetsButt\nwait 0.5\n"
    "click Slot0\nwait 0.2\n";

TEST_F(PetsPanelScriptTest, ReopenedPanelDrawsNoPictureWhereTheSelectedPetHadOne) {
  // Closing the panel resets the trash button, which leaves the selected pet's picture empty.
  const ProgramRun run = Script(kOnePetSelected +
                                "expect-drawn PetsGlobal\n"
                                "click PetsClose\nclick PetsButt\nwait 0.3\n"
                                "expect-sprite PetsGlobal\nexpect-not-drawn PetsGlobal");
  ExpectPassed(run);
}

TEST_F(PetsPanelScriptTest, SelectedPetsRateShowsOnlyWithItsName) {
  const ProgramRun run =
      Script(kOnePetSelected +
             "expect-drawn TxPetName\nexpect-drawn GlobalText\n"
             // Trash mode hides the name panel.
             "click TrashButt\nwait 0.2\nexpect-hidden TxPetName\nexpect-not-drawn GlobalText\n"
             // Marking the last pet and deleting it is refused; the rate stays hidden.
             "click Slot0\nclick DeleteButt1\nwait 0.2\nexpect-not-drawn GlobalText\n"
             // Back to selecting: the next selection shows name and rate together.
             "click TrashButt\nclick Slot0\nwait 0.2\n"
             "expect-drawn TxPetName\nexpect-drawn GlobalText");
  ExpectPassed(run);
}

}  // namespace
}  // namespace hatchery::test
