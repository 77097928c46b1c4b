#pragma once
#include "platform/engine/Scene.h"

namespace hatchery {
class sLoginPanel;
class InputField;
}  // namespace hatchery

namespace hatchery::scenes {

// What the builders of "LoginScene" hand each other: the scene, the panel's object and the panel,
// whose references each group's builder sets.
struct LoginSceneParts {
  Scene* scene = nullptr;
  GameObject* root = nullptr;  // "LoginPanel", the parent of the groups
  sLoginPanel* panel = nullptr;
};

// A text entry with a grey hint while it is empty.
InputField& Entry(GameObject& parent, std::string name, float x, float y, float w, const std::string& hint,
                  bool password = false);

// The groups, one card each in the same place: registration, login, play; the privacy links under them.
void BuildRegisterGroup(LoginSceneParts& parts);
void BuildLoginGroup(LoginSceneParts& parts);
void BuildPlayGroup(LoginSceneParts& parts);
void BuildPrivacyGroup(LoginSceneParts& parts);

}  // namespace hatchery::scenes
