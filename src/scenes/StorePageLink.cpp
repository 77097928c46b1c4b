/*
 * Adds the rate button to the world view and binds its click to a link taken from the
 * configuration.
 */
#include "scenes/StorePageLink.h"

#include <string>

#include "core/GameManager.h"
#include "platform/system/Configuration.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

// `GameManager.OpenLINK` with the address a setting holds when the control is clicked.
Call OpenLinkOfSetting(std::string key) {
  return Call{"`GameManager.OpenLINK` with the setting `" + key + "`",
              [key](const BindContext& where) -> Action {
                // The manager is looked up when the call is bound and must outlive the action; the
                // setting is read inside the action, so a later change to it still counts.
                GameManager* manager = &where.Target<GameManager>("");
                return [manager, key] { manager->OpenLINK(Configuration::Get(key)); };
              }};
}

}  // namespace

void BuildStorePageLink(GameSceneParts& parts) {
  IconButton(*parts.worldView, "StorePageButt", 896, 200, 112, 124, "RateIcon", "Rate");
}

Section StorePageLink() {
  return {"StorePageButt", {{{"StorePageButt"}, {OpenLinkOfSetting("StorePageUrl")}}}};
}

}  // namespace hatchery::scenes
