#pragma once
#include <array>
#include <string>
#include <string_view>

namespace hatchery {

// The privacy pages of the outside services the game uses, each opened in the browser by its key;
// every address is the setting "PrivacyPage." and the page's setting name.
namespace PrivacyPages {

// The eight fixed keys; the ninth, the web host's, is the text of the setting WebHostPrivacyKey.
inline constexpr std::array<std::string_view, 8> kKeys = {
    "Unity Analytics", "Google Play Services", "AdMob",   "Firebase Analytics",
    "ironSource",      "Freepik Company",      "YouTube", "Discord"};
inline constexpr std::string_view kWebHostPage =
    "WebHost";  // the web host's page setting: PrivacyPage.WebHost

std::string WebHostKey();
// The address of the page of an exactly matching key; empty for any other text.
std::string AddressOf(std::string_view key);
// Opens that page; a text that is none of the nine keys opens nothing.
void Open(std::string_view key);

}  // namespace PrivacyPages

}  // namespace hatchery
