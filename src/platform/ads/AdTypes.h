#pragma once
#include <string>

namespace hatchery::ads {

// Why an ad could not be loaded or shown, as a network reports it.
struct AdError {
  int code = 0;
  std::string description;
};

// How a shown ad ended: the engine maker's finish callback reports it; the test ad's close control
// reports the one the settings give.
enum class ShowResult { Failed, Skipped, Finished };

}  // namespace hatchery::ads
