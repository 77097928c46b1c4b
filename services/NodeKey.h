#pragma once
#include <string>
#include <string_view>

namespace hatchery::services {

// Throws BadRequest when `key` cannot name a node: empty, "." or "..", invalid UTF-8 or a control
// character. The store relies on keys never holding control characters.
void checkNodeKey(std::string_view key);

// Decodes %XX escapes of one raw path segment; "+" stays "+". Throws BadRequest on a broken escape.
std::string percentDecode(std::string_view segment);

}  // namespace hatchery::services
