#pragma once
#include <string>
#include <vector>

#include "online/PrivacyPages.h"
#include "scenes/Bindings.h"

namespace hatchery::scenes {

// The nine privacy links, the same in both scenes: "Privacy" and the key without spaces, the last the
// web host's ("PrivacyWebHost"), whose key is the text of a setting.
inline constexpr std::size_t kPrivacyLinks = PrivacyPages::kKeys.size() + 1;

inline std::string PrivacyLinkName(std::size_t i) {
  if (i >= PrivacyPages::kKeys.size()) return "Privacy" + std::string(PrivacyPages::kWebHostPage);
  std::string name = "Privacy";
  for (char c : PrivacyPages::kKeys[i])
    if (c != ' ') name += c;
  return name;
}

// The links' rows for the component whose `OpenURL` they call.
template <class Opener>
std::vector<Row> PrivacyLinkRows(std::string openerText) {
  std::vector<Row> rows;
  for (std::size_t i = 0; i < PrivacyPages::kKeys.size(); ++i)
    rows.push_back({{PrivacyLinkName(i)},
                    {MethodCall(openerText, &Opener::OpenURL).With(std::string(PrivacyPages::kKeys[i]))}});
  Call webHost{"`" + openerText + "` with the text of the setting `WebHostPrivacyKey`",
               [](const BindContext& where) -> Action {
                 Opener* opener = &where.Target<Opener>("");
                 return [opener] { opener->OpenURL(PrivacyPages::WebHostKey()); };
               }};
  rows.push_back({{PrivacyLinkName(kPrivacyLinks - 1)}, {webHost}});
  return rows;
}

}  // namespace hatchery::scenes
