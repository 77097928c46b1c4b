#pragma once
#include <string_view>

namespace hatchery {

// A registered name may contain none of the lower-case parts of the setting BannedNameParts (a
// comma-separated list): offensive words and "guest", which keeps registered names apart from guest
// names. A plain substring test of the name lower-cased, so a part inside a longer word counts too.
bool HasBannedPart(std::string_view name);

}  // namespace hatchery
