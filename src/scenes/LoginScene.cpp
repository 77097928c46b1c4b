// "LoginScene": the world picture dimmed behind the game's title and one card at a time: the
// registration, the login or the play group; the loading cover and the notice of a request that got
// no answer above them.
#include "online/sLoginPanel.h"
#include "platform/engine/Scene.h"
#include "platform/ui/InputField.h"
#include "scenes/ConnectivityPanels.h"
#include "scenes/InputBindings.h"
#include "scenes/LoginSceneBindings.h"
#include "scenes/LoginSceneParts.h"
#include "scenes/SceneKit.h"
#include "scenes/Spinner.h"

namespace hatchery::scenes {

// Only the width varies: each entry is 100 high and takes at most 40 characters, so callers place
// what comes below it at least 100 further down.
InputField& Entry(GameObject& parent, std::string name, float x, float y, float w, const std::string& hint,
                  bool password) {
  GameObject& o = Node(parent, std::move(name), x, y, w, 100);
  auto& field = o.AddComponent<InputField>();
  field.placeholder = hint;
  field.characterLimit = 40;
  if (password) field.contentType = InputField::Content::Password;
  return field;
}

namespace {

void BuildBackdrop(LoginSceneParts& parts) {
  GameObject& root = *parts.root;
  Panel(root, "LoginBackground", 0, 0, 1080, 1920, Color::White(), "WorldBG0");
  Panel(root, "LoginDim", 0, 0, 1080, 1920, Color::FromBytes(12, 12, 28, 175), "");
  Label(root, "LoginTitle", 0, 110, 1080, 150, "Hatchery", 110, Style::Gold, Text::Align::Center, true);
  Label(root, "LoginSubtitle", 0, 255, 1080, 60, "Hatch eggs, collect pets", 40,
        Color::FromBytes(220, 220, 240));
}

// Fills the whole canvas and starts hidden; the panel keeps the pointer, so it can be shown over
// whichever card is open.
void BuildCover(LoginSceneParts& parts) {
  GameObject& cover =
      Panel(*parts.root, "LoadingPanel", 0, 0, 1080, 1920, Color::FromBytes(12, 12, 28, 200), "");
  Picture(cover, "LoadingSpinner", 440, 800, 200, 200, "Saving").AddComponent<Spinner>();
  Label(cover, "LoadingText", 0, 1030, 1080, 70, "Loading...", 44);
  cover.SetActive(false);
  parts.panel->LoadingPanel = &cover;
}

// The message label starts empty and is handed to the panel, while the two buttons get their calls
// by name from the Notice section of the bindings.
void BuildNotice(LoginSceneParts& parts) {
  GameObject& notice =
      Panel(*parts.root, "ConnectionPanel", 0, 0, 1080, 1920, Color::FromBytes(12, 12, 28, 200), "");
  GameObject& card = Panel(notice, "ConnectionCard", 120, 680, 840, 490, Style::Card);
  GameObject& text = Label(card, "TxConnection", 40, 110, 760, 180, "", 42);
  CloseButton(card, "ConnectionClose");
  TextButton(card, "ConnectionRetry", 220, 320, 400, 120, "Retry", Style::Green, "", 46);
  notice.SetActive(false);
  parts.panel->ConnectionPanel = &notice;
  parts.panel->TxConnection = &TextOf(text);
}

// The order matters. The panel comes first because the group builders write their references into
// it; the cover and the notice follow the groups so that they lie above them; wiring comes last
// because it finds controls by name, and WireInputs throws for an entry that does not exist yet.
// The parts struct can end with this function, since it holds only pointers.
void BuildLoginScene(Scene& scene) {
  LoginSceneParts parts;
  parts.scene = &scene;
  parts.root = &scene.CreateObject("LoginPanel");
  parts.root->transform.size = {1080, 1920};
  parts.panel = &parts.root->AddComponent<sLoginPanel>();
  BuildBackdrop(parts);
  BuildRegisterGroup(parts);
  BuildLoginGroup(parts);
  BuildPlayGroup(parts);
  BuildPrivacyGroup(parts);
  BuildCover(parts);
  BuildNotice(parts);
  BuildConnectivityCheck(scene, 125);  // over the title
  Wire(scene, LoginSceneBindings());
  WireInputs(scene, LoginSceneInputs());
}

// Constructed during static initialization, so the builder is registered under the scene's name
// without a call from elsewhere.
const SceneRegistration registration("LoginScene", BuildLoginScene);

}  // namespace
}  // namespace hatchery::scenes
