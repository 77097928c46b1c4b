// The real program as a player meets it: it opens on the login scene with fresh stored settings, a
// guest plays and quits, finds its progress at the next start, registers through the window and logs
// in again after a logout.
#include <fstream>
#include <string>

#include "ProgramFixture.h"

namespace hatchery::test {
namespace {

// Runs the program on scripts kept in the fixture's folder. Scripts and screenshots are named by
// the caller, so a name used twice in one test overwrites the earlier file.
class AccountsProgramTest : public ProgramFixture {
 protected:
  // The program with its default scene, a script of these lines.
  ProgramRun Play(const std::string& name, const std::string& lines) {
    const auto file = folder / (name + ".txt");
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the program starts. Since "quit" is appended directly, lines must end with a newline,
    // or it would join the last command.
    std::ofstream(file) << lines << "quit\n";
    return Hatchery({"--window", "540x960", "--script", file.string()});
  }
  // Gives a whole script line with its newline, so it can be put between other commands with +.
  std::string Shot(const std::string& name) const {
    return "screenshot " + (folder / (name + ".png")).string() + "\n";
  }
};

// The two runs depend on each other: the second expects GuestPlayButton right at its start, which
// needs the guest that the first run created and stored.
TEST_F(AccountsProgramTest, AGuestFindsItsPetAgainRegistersAndLogsInAgain) {
  // The 4,000 coins are what is left after one egg, whose price EggsPanelScriptTest reads as
  // 6,000. The long wait after BuyButt lets the hatch end before the panel is closed.
  const ProgramRun first = Play("first",
                                "wait 1.5\n"
                                "expect-active RegisterGroup\n"
                                "expect-min-text 14\n" +
                                    Shot("first-start") +
                                    "click GuestButton\n"
                                    "wait 2\n"
                                    "expect-active GuestPlayButton\n"
                                    "expect-min-text 14\n"
                                    "click GuestPlayButton\n"
                                    "wait 3\n"
                                    "expect-active TapButton\n"
                                    "click EggsButt\n"
                                    "wait 0.5\n"
                                    "click BuyButt\n"
                                    "wait 8\n"
                                    "click EggsClose\n"
                                    "expect-text TextCoins 4,000\n"
                                    "wait 8\n");  // the autosave has stored the pet
  ExpectPassed(first);

  // In the game: the coins left after the egg, the hatched pet; then the settings panel.
  const std::string findsItsProgress =
      "wait 3\n"
      "expect-text TextCoins 4,000\n"
      "click PetsButt\n"
      "wait 0.5\n"
      "expect-sprite Pets0 !Unknow\n"
      "click PetsClose\n"
      "click SettingsButt\n"
      "wait 0.3\n";
  // findsItsProgress is played twice, first as the guest and then after registration, logout and
  // login, so the account must hold the guest's coins and pet. It ends with the settings panel
  // open, which the checks after it read. CreatAccountButton is clicked twice because the first
  // click, in the settings, only leads back to the login scene, and the second opens the
  // registration fields. The login types PATTY and hatch3r for an account registered as Patty and
  // Hatch3r: a different letter case must still get in, and the name shown stays Patty.
  const ProgramRun second = Play("second",
                                 "wait 1.5\n"
                                 "expect-active GuestPlayButton\n"
                                 "expect-hidden CreatAccountButton\n" +
                                     Shot("stored-guest") + "click GuestPlayButton\n" + findsItsProgress +
                                     "expect-active CreatAccountButton\n"
                                     "expect-hidden LogoutButton\n"
                                     "expect-min-text 14\n" +
                                     Shot("guest-settings") +
                                     "click CreatAccountButton\n"
                                     "wait 1\n"
                                     "expect-active GuestPlayButton\n"
                                     "click CreatAccountButton\n"
                                     "wait 0.3\n"
                                     "type InputRegEmail pat\n"
                                     "type InputRegUsername Patty\n"
                                     "type InputRegPassword Hatch3r\n"
                                     "type InputRegRetypePassword Hatch3r\n" +
                                     Shot("registration-typed") +
                                     "click RegisterButt\n"
                                     "wait 4\n"
                                     "expect-active UserPlayButton\n"
                                     "expect-text TextPlayerName Patty\n"
                                     "click LogOutButton\n"
                                     "wait 0.5\n"
                                     "expect-active LoginGroup\n"
                                     "type InputLogUsername PATTY\n"
                                     "type InputLogPassword hatch3r\n" +
                                     Shot("login-typed") +
                                     "click LoginButt\n"
                                     "wait 2\n"
                                     "expect-active UserPlayButton\n"
                                     "click UserPlayButton\n" +
                                     findsItsProgress +
                                     "expect-text TextPlayerName Patty\n"
                                     "expect-active LogoutButton\n" +
                                     Shot("registered-settings"));
  ExpectPassed(second);
  // The password never reaches the program's output.
  EXPECT_EQ(second.output.find("Hatch3r"), std::string::npos);
  // The search is case-sensitive, so the spelling typed at login needs its own check beside the
  // one typed at registration.
  EXPECT_EQ(second.output.find("hatch3r"), std::string::npos);
  // These names must match those given to Shot in both runs. A width of 540 shows that each
  // picture was taken at the window's full width.
  for (const char* shot : {"first-start", "stored-guest", "guest-settings", "registration-typed",
                           "login-typed", "registered-settings"})
    EXPECT_EQ(Inspect(folder / (std::string(shot) + ".png")).w, 540) << shot;
}

}  // namespace
}  // namespace hatchery::test
