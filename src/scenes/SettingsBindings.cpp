/*
 * Builds the settings panel's section: fixed rows for closing the panel, creating an account and
 * logging out, then the privacy link rows, made with GameSettings as their target class.
 */
#include "scenes/SettingsBindings.h"

#include "online/GameSettings.h"
#include "scenes/PrivacyLinks.h"

namespace hatchery::scenes {

Section SettingsPanelSection() {
  Section section{"SettingsPanel",
                  {
                      {{"SettingsClose"}, {Hide("SettingsPanel")}},
                      {{"CreatAccountButton"}, {HATCHERY_METHOD(GameSettings, CreatAccount)}},
                      {{"LogoutButton"}, {HATCHERY_METHOD(GameSettings, Logout)}},
                  }};
  for (Row& row : PrivacyLinkRows<GameSettings>("GameSettings.OpenURL"))
    section.rows.push_back(std::move(row));
  return section;
}

}  // namespace hatchery::scenes
