/*
 * Drives the login scene against local services the way a player would, and seeds or inspects what
 * those services store. SetUp points the configuration and the browser opener at the test;
 * StartGame, which Restart ends with, brings up the session before the scene. Click and Type act
 * on named objects that are on show, and LogInAs, PlayAsNewGuest and EnterGame chain them with
 * frame waits. SeedAccount fills the same VarCntrl globals the game uses and ends by resetting the
 * process state, so it belongs before the game is started.
 */
#include "LoginFixture.h"

#include "online/AccountPassword.h"
#include "online/CloudPaths.h"
#include "online/EggsPanelData.h"
#include "online/PlayerData.h"
#include "platform/engine/ProcessState.h"
#include "platform/system/Device.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/web/Session.h"

namespace hatchery::test {

void LoginFixture::SetUp() {
  CloudTest::SetUp();
  base_ = services.baseUrl();
  // Cuts the four characters of "/db/", because UseLocalServices takes the root; the cut is
  // unchecked, so baseUrl() must end that way.
  base_.resize(base_.size() - std::string("/db/").size());
  Configuration::UseLocalServices(base_);
  Device::SetUrlOpener([this](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
}

void LoginFixture::TearDown() {
  // The opener captured this fixture, so it must not outlive it.
  Device::SetUrlOpener(nullptr);
  CloudTest::TearDown();
  // Later tests in this process sign in their own way.
  RestClient::Instance().SetCredentialSource(nullptr);
}

void LoginFixture::StartGame() {
  Session::Instance()->Start();
  Engine::Get().LoadSceneNow("LoginScene");
  Frames(1);
}

void LoginFixture::Restart() {
  // A failed ASSERT leaves only this function: the old process state stays and the calling test
  // runs on.
  ASSERT_TRUE(AllAnswered());
  ResetProcessState();
  PlayerPrefs::Reload();
  Configuration::UseLocalServices(base_);
  StartGame();
}

sLoginPanel& LoginFixture::Panel() { return ComponentOf<sLoginPanel>("LoginPanel"); }

bool LoginFixture::Shown(const std::string& name) const { return GameObject::Find(name) != nullptr; }

const std::string& LoginFixture::TextOf(const std::string& name) const {
  return ComponentOf<Text>(name).text;
}

void LoginFixture::Click(const std::string& name) {
  GameObject* object = GameObject::Find(name);
  ASSERT_NE(object, nullptr) << name << " is not on show";
  ASSERT_NE(object->GetComponent<Button>(), nullptr) << name;
  EXPECT_TRUE(object->GetComponent<Button>()->Click()) << name;
  Frames(1);
}

void LoginFixture::Type(const std::string& name, const std::string& text) {
  GameObject* object = GameObject::Find(name);
  ASSERT_NE(object, nullptr) << name << " is not on show";
  InputField& field = object->RequireComponent<InputField>();
  ASSERT_FALSE(field.readOnly) << name;
  field.Type(text);
}

// A scene without a "LoadingPanel" counts as uncovered. False means that the wait ran out, so
// callers assert the result.
bool LoginFixture::Settled() {
  return FramesUntil([this] {
    Scene* scene = Engine::Get().activeScene();
    GameObject* cover = scene ? scene->FindIncludingInactive("LoadingPanel") : nullptr;
    return (!cover || !cover->activeSelf()) && HttpClient::Instance().InFlight() == 0 &&
           OrderedWrites::Instance().Idle();
  });
}

bool LoginFixture::SceneIs(const std::string& name) const { return SceneManager::ActiveSceneName() == name; }

void LoginFixture::SeedAccount(const std::string& name, const std::string& password,
                               const std::function<void()>& state) {
  ASSERT_FALSE(signUp(services, name, password).empty()) << name;
  // The records are written from VarCntrl, so name and password hash are set first and `state`
  // adds to them or overrides them.
  VarCntrl::PlayerName = name;
  VarCntrl::PlayerPassword = AccountPassword::Hash(password).value_or("");
  state();
  ASSERT_EQ(client->put("/db/" + CloudPaths::Player(name), WriteRecord(PlayerData())).status, 200);
  ASSERT_EQ(client->put("/db/" + CloudPaths::Eggs(name), WriteRecord(EggsPanelData())).status, 200);
  // Drops the seeded globals, so a later login can show this progress only by loading it.
  ResetProcessState();
}

void LoginFixture::LogInAs(const std::string& name, const std::string& password) {
  Type("InputLogUsername", name);
  Type("InputLogPassword", password);
  Click("LoginButt");
  ASSERT_TRUE(Settled());
  ASSERT_TRUE(Shown("UserPlayButton")) << name;
}

// EXPECT instead of ASSERT, since a function returning a value cannot use ASSERT; after a failure
// the name may be empty.
std::string LoginFixture::PlayAsNewGuest() {
  Click("GuestButton");
  EXPECT_TRUE(Settled());
  EXPECT_TRUE(Shown("GuestPlayButton"));
  return VarCntrl::PlayerName;
}

void LoginFixture::EnterGame() {
  Click(Shown("UserPlayButton") ? "UserPlayButton" : "GuestPlayButton");
  ASSERT_TRUE(FramesUntil([this] { return SceneIs("GameScene"); }));
  Frames(2);
}

void LoginFixture::CounterIs(long long value) {
  ASSERT_EQ(client->put("/db/NextID.json", "{\"NextID\":" + std::to_string(value) + "}").status, 200);
}

bool LoginFixture::ServicesHonourConditions() {
  httplib::Client probe("127.0.0.1", services.port());
  probe.set_bearer_token_auth(developer);
  // Sends the counter's own content back, so even a service that ignores the condition changes
  // nothing. The node must exist for a 412 to be due.
  const std::string counter = client->get("/db/NextID.json").body;
  const httplib::Result written =
      probe.Put("/db/NextID.json", {{"If-None-Match", "*"}}, counter, "application/json");
  return written && written->status == 412;
}

// Counts matches in the services' output by path prefix: "/db/Players/tom" also counts
// "/db/Players/tom/coins.json" and "/db/Players/tommy.json".
int LoginFixture::Requests(const std::string& method, const std::string& pathStart) const {
  const std::string output = SettledOutput();
  const std::string needle = " " + method + " " + pathStart;
  int count = 0;
  for (auto at = output.find(needle); at != std::string::npos; at = output.find(needle, at + 1)) ++count;
  return count;
}

}  // namespace hatchery::test
