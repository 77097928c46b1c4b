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
  // Loads the scene at once, without running a frame, so a test sees the bindings as they stand
  // right after the load and calls Frames itself when it needs the scene to have run.
  Scene& OpenLogin() {
    Engine::Get().LoadSceneNow("LoginScene");
    return *Engine::Get().activeScene();
  }
};

TEST_F(LoginSceneBindingsTest, EveryControlFiresTheCallsOfItsRowInOrderAndNothingElse) {
  Scene& scene = OpenLogin();
  ASSERT_EQ(Errors(), std::vector<std::string>{});
  test::ExpectEachControlFiresItsRow(scene, scenes::LoginSceneBindings());
}

TEST_F(LoginSceneBindingsTest, EveryEntryFiresTheCallsOfItsRowAsTheTextChanges) {
  Scene& scene = OpenLogin();
  for (const scenes::InputRow& row : scenes::LoginSceneInputs()) {
    SCOPED_TRACE(row.input);
    InputField& field = scene.FindIncludingInactive(row.input)->RequireComponent<InputField>();
    // The count shows a missing or surplus listener but not which calls they are, so the typing
    // below checks the effects of some of them.
    EXPECT_EQ(field.onValueChanged.size(), row.calls.size());
    EXPECT_TRUE(field.onEndEdit.empty());
  }
  // What the calls do: the entry clears its message, and the passwords compare as they are typed.
  Frames(2);
  auto& message = scene.FindIncludingInactive("msgRegUsername")->RequireComponent<Text>();
  // The message is filled by hand first, so that the empty text after typing can only come from
  // the entry's own call.
  message.text = "Please Enter Username";
  scene.FindIncludingInactive("InputRegUsername")->RequireComponent<InputField>().Type("B");
  EXPECT_EQ(message.text, "");
  auto& passwords = scene.FindIncludingInactive("msgRegRetypePassword")->RequireComponent<Text>();
  scene.FindIncludingInactive("InputRegPassword")->RequireComponent<InputField>().Type("Pw");
  // Type appends to what the field holds: after "p" and then "w" it holds "pw", and the comparison
  // has run on each of the two changes.
  scene.FindIncludingInactive("InputRegRetypePassword")->RequireComponent<InputField>().Type("p");
  EXPECT_EQ(passwords.text, "Password Does Not Match!");
  scene.FindIncludingInactive("InputRegRetypePassword")->RequireComponent<InputField>().Type("w");
  EXPECT_EQ(passwords.text, "Password Does Not Match!");  // "Pw" and "pw": a hint only
  // SetText replaces the whole text and also counts as a change. Here it is the first password
  // that changes, so the hint must follow either field.
  scene.FindIncludingInactive("InputRegPassword")->RequireComponent<InputField>().SetText("pw");
  EXPECT_EQ(passwords.text, "");
}

TEST_F(LoginSceneBindingsTest, TheReadmeShowsTheTables) {
  const std::vector<std::string> readme = test::ReadmeTableLines("### Bindings of the login scene");
  std::vector<std::string> tables = scenes::MarkdownLines(scenes::LoginSceneBindings());
  // The inputs' lines come after the bindings' lines, and the README must hold them in that order,
  // because the two vectors are compared line by line.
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
  // Hidden first, so that finding it active later proves that the guest button's delayed call
  // showed it.
  play.SetActive(false);
  GameObject::Find("GuestButton")->GetComponent<Button>()->Click();
  // The two runs put the three-second mark between them: still hidden at 2.95 s, shown by 3.05 s.
  RunFor(2.95f);
  EXPECT_FALSE(play.activeSelf());
  RunFor(0.1f);
  EXPECT_TRUE(play.activeSelf());
  EXPECT_NE(GameObject::Find("ConnectionPanel"), nullptr);
}

}  // namespace
}  // namespace hatchery
