/*
 * Turns a page key into its configured address and opens it. Open relies on AddressOf, which tries
 * the fixed keys before the configured web host key, and does nothing when the address comes back
 * empty.
 */
#include "online/PrivacyPages.h"

#include <algorithm>

#include "platform/system/Configuration.h"
#include "platform/system/Device.h"

namespace hatchery::PrivacyPages {

std::string WebHostKey() { return Configuration::Get("WebHostPrivacyKey"); }

std::string AddressOf(std::string_view key) {
  // Stops an empty key from matching a WebHostKey() that is itself empty.
  if (key.empty()) return {};
  if (std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end())
    return Configuration::Get("PrivacyPage." + std::string(key));
  if (key == WebHostKey()) return Configuration::Get("PrivacyPage." + std::string(kWebHostPage));
  return {};
}

void Open(std::string_view key) {
  const std::string address = AddressOf(key);
  if (!address.empty()) Device::OpenURL(address);
}

}  // namespace hatchery::PrivacyPages
