#pragma once
#include <string>

#include "online/PauseRelay.h"
#include "platform/engine/Component.h"

namespace hatchery {

class Text;

// The game scene's settings panel: the player's name, the logout for a registered player and the
// account creation for a guest, and the privacy pages of the outside services. It also passes the
// platform's pause and resume on, so it lives on an object that is always active.
class GameSettings : public Component {
 public:
  // Set by the scene.
  Text* TextPlayerName = nullptr;
  GameObject* CreatAccountButton = nullptr;
  GameObject* LogoutButton = nullptr;

  void Start() override;
  void Update() override;
  // A guest goes back to the login scene to register, its progress still in the state.
  void CreatAccount();
  // New-player values, the name emptied (so no save sends anything), then the login scene.
  void Logout();
  void LogoutLoadLginScene();
  void OpenURL(const std::string& key);
  void OnApplicationPause(bool paused);

  // What a logout resets, and only that.
  static void ResetToNewPlayer();

 private:
  PauseRelay pauses_;
};

}  // namespace hatchery
