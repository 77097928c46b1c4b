/*
 * Polls CountOf for each entry of kBoostChoices, so a changed count shows up without any
 * notification.
 */
#include "eggs/TxAvaiable3EggsToOpen.h"

#include "eggs/BoostChoices.h"
#include "eggs/Boosts.h"
#include "eggs/SetPicture.h"
#include "platform/engine/SceneRefs.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hatchery {

void TxAvaiable3EggsToOpen::Update() {
  for (BoostChoice choice : kBoostChoices) {
    const int count = CountOf(choice);
    FindComponent<Text>(ObjectsOf(choice).countLabel).text = "x" + NumberText::Integer(count);
    // This only greys: the colour is not set back here when the count rises again.
    if (count <= 0 && Boosts::setActiveAllBoosts)
      FindComponent<Image>(ObjectsOf(choice).largeBackground).color = Boosts::ToggleGrayColor;
  }
}

}  // namespace hatchery
