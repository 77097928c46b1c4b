// The login scene's tables against the real "LoginScene": every control and every text entry fires
// its row's calls in order and nothing else, and the README shows the tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/LoginSceneBindings.h"
#include "support/SourceTree.h"

namespace hatchery {
namespace {

class LoginSceneBindingsTest : public test::GameSceneFixture {
 protected:
  Scene& OpenLogin() {
    Engine::Get().LoadSceneNow("LoginScene");
    return *Engine::Get().activeScene();
  }
  void TearDown() override {
    scenes::WatchBindings(nullptr);
    GameSceneFixture::TearDown();
  }
  std::vector<std::string> fired;
  void Watch() {
    scenes::WatchBindings(
        [&](const std::string& control, const std::string& call) { fired.push_back(control + ": " + call); });
  }
};

TEST_F(LoginSceneBindingsTest, EveryControlFiresTheCallsOfItsRowInOrderAndNothingElse) {
  Scene& scene = OpenLogin();
  ASSERT_EQ(Errors(), std::vector<std::string>{});
  Watch();
  for (const scenes::Section& section : scenes::LoginSceneBindings())
    for (const scenes::Row& row : section.rows)
      for (const std::string& control : row.controls.names) {
        SCOPED_TRACE(control);
        Button* button = scene.FindIncludingInactive(control)->GetComponent<Button>();
        ASSERT_NE(button, nullptr);
        fired.clear();
        for (const auto& handler : button->onClick) Engine::Guard("test", handler);
        std::vector<std::string> expected;
        for (const scenes::Call& call : row.calls) expected.push_back(control + ": " + call.text);
        EXPECT_EQ(fired, expected);
        EXPECT_EQ(button->onClick.size(), row.calls.size()) << "a handler that is not in the table";
      }
}

TEST_F(LoginSceneBindingsTest, EveryEntryFiresTheCallsOfItsRowAsTheTextChanges) {
  Scene& scene = OpenLogin();
  for (const scenes::InputRow& row : scenes::LoginSceneInputs()) {
    SCOPED_TRACE(row.input);
    InputField& field = scene.FindIncludingInactive(row.input)->RequireComponent<InputField>();
    EXPECT_EQ(field.onValueChanged.size(), row.calls.size());
    EXPECT_TRUE(field.onEndEdit.empty());
  }
  // What the calls do: the entry clears its message, and the passwords compare as they are typed.
  Frames(2);
  auto& message = scene.FindIncludingInactive("msgRegUsername")->RequireComponent<Text>();
  message.text = "Please Enter Username";
  scene.FindIncludingInactive("InputRegUsername")->RequireComponent<InputField>().Type("B");
  EXPECT_EQ(message.text, "");
  auto& passwords = scene.FindIncludingInactive("msgRegRetypePassword")->RequireComponent<Text>();
  scene.FindIncludingInactive("InputRegPassword")->RequireComponent<InputField>().Type("Pw");
  scene.FindIncludingInactive("InputRegRetypePassword")->RequireComponent<InputField>().Type("p");
  EXPECT_EQ(passwords.text, "Password Does Not Match!");
  scene.FindIncludingInactive("InputRegRetypePassword")->RequireComponent<InputField>().Type("w");
  EXPECT_EQ(passwords.text, "Password Does Not Match!");  // "Pw" and "pw": a hint only
  scene.FindIncludingInactive("InputRegPassword")->RequireComponent<InputField>().SetText("pw");
  EXPECT_EQ(passwords.text, "");
}

TEST_F(LoginSceneBindingsTest, TheReadmeShowsTheTables) {
  std::vector<std::string> readme;
  for (const std::string& line : test::ReadmeSection("### Bindings of the login scene"))
    if (line.rfind("|", 0) == 0) readme.push_back(line);
  std::vector<std::string> tables = scenes::MarkdownLines(scenes::LoginSceneBindings());
  for (const std::string& line : scenes::InputMarkdownLines(scenes::LoginSceneInputs()))
    tables.push_back(line);
  std::string wanted;
  for (const std::string& line : tables) wanted += line + "\n";
  EXPECT_EQ(readme, tables) << "README.md, \"### Bindings of the login scene\", should hold the two tables:\n"
                            << wanted;
}

TEST_F(LoginSceneBindingsTest, TheGuestButtonShowsTheGuestPlayButtonThreeSecondsLaterEvenWithoutAGuest) {
  OpenLogin();
  Frames(2);
  services.stop();  // no guest can be made
  GameObject& play = *Engine::Get().activeScene()->FindIncludingInactive("GuestPlayButton");
  play.SetActive(false);
  GameObject::Find("GuestButton")->GetComponent<Button>()->Click();
  RunFor(2.95f);
  EXPECT_FALSE(play.activeSelf());
  RunFor(0.1f);
  EXPECT_TRUE(play.activeSelf());
  EXPECT_NE(GameObject::Find("ConnectionPanel"), nullptr);
}

}  // namespace
}  // namespace hatchery
