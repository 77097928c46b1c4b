#pragma once
#include "scenes/Bindings.h"

namespace hatchery::scenes {

// What every control of "GameScene" calls, section by section: the income bar, the bottom bar, the
// pets panel with its pointer-mode buttons, the level panel, the egg panel, the store-page link, the
// scratch panel, the offline earnings panel and the boost reward panel; then the tutorial's steps at the
// end of the rows of the controls that pass them. To add a control: build it with no handler, then add
// its row here (and the README's table follows, see its check in the scene tests).
BindingTable GameSceneBindings();

// One section of it, without the tutorial's steps, for a test that builds that part alone.
Section GameSceneSection(std::string_view root);

}  // namespace hatchery::scenes
