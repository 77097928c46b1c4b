#include "core/GameManager.h"

#include "platform/engine/ProcessState.h"

namespace hatchery {

HATCHERY_RESET_STATICS(GameManager);

void GameManager::ResetStatics() {
  MultCoins = 1.0f;
  timer = 0;
}

}  // namespace hatchery
