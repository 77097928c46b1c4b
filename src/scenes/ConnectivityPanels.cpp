/*
 * Builds the offline strip and the new-version notice for an InternetChecker, and supplies the
 * rows for the notice's two buttons. The checker is created first because building the notice
 * writes the two version labels into its fields; pointers to both cards follow. Both cards start
 * hidden, and the checker holds the pointers needed to show them. Wiring goes by object name, so a
 * renamed button needs its row changed too.
 */
#include "scenes/ConnectivityPanels.h"

#include "online/InternetChecker.h"
#include "platform/ui/ClickThrough.h"
#include "scenes/SceneKit.h"

namespace hatchery::scenes {
namespace {

constexpr Color kSoft = Color::FromBytes(200, 200, 230);
constexpr Color kShade = Color::FromBytes(8, 8, 20, 170);

// A strip that lets the scene be used around it.
GameObject& BuildOfflinePanel(Scene& scene, float top) {
  GameObject& panel = Panel(scene.CreateObject("OfflinePanelArea"), "noInterntPanelLogin", 120, top, 840, 190,
                            Color::FromBytes(120, 36, 48));
  // The icon and both labels carry their own ClickThrough as well; a piece added without one could
  // take clicks meant for the scene behind.
  panel.AddComponent<ClickThrough>();
  Picture(panel, "OfflineIcon", 24, 35, 120, 120, "Offline").AddComponent<ClickThrough>();
  Label(panel, "OfflineTitle", 160, 22, 660, 70, "No connection", 50, Color::White(), Text::Align::Left, true)
      .AddComponent<ClickThrough>();
  Label(panel, "OfflineText", 160, 96, 660, 80, "Check your internet connection.\nThe game keeps trying.", 32,
        kSoft, Text::Align::Left)
      .AddComponent<ClickThrough>();
  panel.SetActive(false);
  return panel;
}

// A card on a shade over the whole scene, so that the scene's own controls do not show around it.
GameObject& BuildNotice(Scene& scene, InternetChecker& checker) {
  GameObject& root = Node(scene.CreateObject("NewVersionArea"), "NewVersionAvailable", 0, 0, 1080, 1920);
  // Unlike the strip, this shade gets no ClickThrough, and it spans the whole 1080 by 1920 canvas.
  Panel(root, "NewVersionShade", 0, 0, 1080, 1920, kShade, "");
  GameObject& notice = Panel(root, "NewVersionCard", 120, 640, 840, 560, Style::Card);
  Picture(notice, "NewVersionIcon", 40, 36, 110, 110, "NewVersion");
  Label(notice, "NewVersionTitle", 170, 40, 560, 100, "Update available", 52, Style::Gold, Text::Align::Left,
        true);
  CloseButton(notice, "NewVersionClose");
  checker.txNewVersion = &TextOf(
      Label(notice, "txNewVersion", 60, 180, 720, 70, "", 40, Color::White(), Text::Align::Left, true));
  checker.TxCurrentVersion =
      &TextOf(Label(notice, "TxCurrentVersion", 60, 260, 720, 70, "", 40, kSoft, Text::Align::Left));
  TextButton(notice, "UpdateButt", 220, 380, 400, 130, "Update", Style::Green, "", 48);
  // Hides the inner node only; NewVersionArea around it, the root of the bindings section, stays
  // active.
  root.SetActive(false);
  return root;
}

}  // namespace

void BuildConnectivityCheck(Scene& scene, float offlineTop) {
  auto& checker = scene.CreateObject("InternetChecker").AddComponent<InternetChecker>();
  checker.noInterntPanelLogin = &BuildOfflinePanel(scene, offlineTop);
  checker.NewVersionAvailable = &BuildNotice(scene, checker);
}

Section ConnectivityBindings() {
  return {"NewVersionArea",
          {
              {{"UpdateButt"}, {HATCHERY_METHOD(InternetChecker, OpenUpdateUrl)}},
              {{"NewVersionClose"}, {Hide("NewVersionAvailable")}},
          }};
}

}  // namespace hatchery::scenes
