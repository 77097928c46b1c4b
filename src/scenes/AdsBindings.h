#pragma once
#include "scenes/Bindings.h"

namespace hatchery::scenes {

// What the rewarded-video buttons of the scratch panel call, and the close of the panel a reward shows.
Section ScratchVideoBindings();
Section VideoRewardDoneBindings();
// The offline panel's doubling control and the doubled-coins offer's close control.
Section X2CoinsBindings();
Section X2VideoPanelBindings();
// Adds to the scratch panel's reset button: the new period's first video is offered on the mediation
// network's button, which the end of the last period's videos had hidden.
void AddVideoButtonAfterReset(BindingTable& table);

}  // namespace hatchery::scenes
