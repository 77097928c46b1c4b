// The leaderboard, the developer tools and the connectivity check as a player and a developer see
// them, driven by test scripts in the real window.
#include <fstream>
#include <string>

#include "ProgramFixture.h"
#include "services/ServicesClient.h"

namespace hatchery::test {
namespace {

class OnlinePanelsScriptTest : public ProgramFixture {
 protected:
  // A registered account that the operator made a Developer, signed in on this device: its refresh
  // token in the stored settings, as the game keeps it.
  void DeveloperSignedIn(const std::string& name) {
    const Reply created =
        ServicesClient(services).post("/auth/register", {{"name", name}, {"password", name + "-password"}});
    ASSERT_EQ(created.status, 201) << created.body;
    ASSERT_EQ(services.runCommand({"grant-developer", name}), 0);
    const auto config = folder / "config" / "hatchery";
    std::filesystem::create_directories(config);
    const nlohmann::json prefs = {{"SessionName", created.json()["name"]},
                                  {"SessionRefreshToken", created.json()["refresh_token"]}};
    std::ofstream(config / "prefs.json") << prefs.dump();
    std::filesystem::permissions(config / "prefs.json",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
};

TEST_F(OnlinePanelsScriptTest, TheBoardOpensFromTheBottomBarAndItsRefreshStartsTheCountdown) {
  for (const char* window : {"540x960", "1080x1920"}) {
    SCOPED_TRACE(window);
    const ProgramRun run = Script(
        "wait 2.5\n"
        "expect-hidden DeveloperManageGameButt\n"
        "click BoardButt\nwait 0.3\n"
        "expect-active LeaderBoardPanel\n"
        "expect-text txTopPlayersNames0 No Player\nexpect-text txTopPlayersCoinsPerSeconde99 0/s\n"
        "expect-text TxRefreshTime 120\nexpect-hidden RefreshImage\n"
        "expect-min-text 14\n"
        "click RefreshButt\nwait 1.5\nexpect-text TxRefreshTime 118\n"
        "key escape\nwait 0.2\nexpect-hidden LeaderBoardPanel",
        window);
    ExpectPassed(run);
  }
}

TEST_F(OnlinePanelsScriptTest, ADevelopersSessionShowsTheToolsAndFindsARecord) {
  DeveloperSignedIn("Devon");
  for (const char* window : {"540x960", "1080x1920"}) {
    SCOPED_TRACE(window);
    const ProgramRun run = Script(
        "wait 3\n"
        "expect-active DeveloperManageGameButt\n"
        "click DeveloperManageGameButt\nwait 0.2\n"
        "expect-active DeveloperPanel\nexpect-hidden SaveBtt\n"
        "type inputFindPlayerName nobody\nclick FindPlayerButt\nwait 0.5\nexpect-hidden SaveBtt\n"
        "expect-min-text 14\n"
        "click DeveloperPanelClose\nwait 0.2\nexpect-hidden DeveloperPanel",
        window);
    ExpectPassed(run);
  }
}

TEST_F(OnlinePanelsScriptTest, WithoutTheServicesTheOfflinePanelShowsAfterThreeSeconds) {
  services.stop();
  const ProgramRun run = Script(
      "wait 2.5\nexpect-hidden noInterntPanelLogin\n"
      "wait 1\nexpect-active noInterntPanelLogin\nexpect-min-text 14\n"
      "click BoardButt\nwait 0.2\nexpect-active LeaderBoardPanel");
  ExpectPassed(run);
  // The login scene, where the program opens, checks too; its cards stay usable under the panel.
  const auto script = folder / "login.txt";
  std::ofstream(script) << "wait 2.5\nexpect-hidden noInterntPanelLogin\n"
                           "wait 1\nexpect-active noInterntPanelLogin\nexpect-min-text 14\n"
                           "click RegToLoginButton\nwait 0.2\nexpect-active LoginGroup\nquit\n";
  ExpectPassed(Hatchery({"--scene", "LoginScene", "--window", "540x960", "--script", script.string()}));
  services.start();  // for the fixture's end
}

}  // namespace
}  // namespace hatchery::test
