#include "pets/ButtSetImagess.h"

#include "pets/Pets.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneRefs.h"

namespace hatchery {

void ButtSetImagess::Start() {
  if (ID == 1) RequireField(ShowPetsPanel, "ShowPetsPanel").SetActive(true);
}

void ButtSetImagess::OnClickPetsButtTrue() { Pets::setActiveSetIMGStrue(); }
void ButtSetImagess::OnClickPetsButtFalse() { Pets::setActiveSetIMGSfalse(); }
void ButtSetImagess::OnClickPrint() { Log::Info("DAMN!"); }

}  // namespace hatchery
