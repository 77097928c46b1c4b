// The autosave of the real "GameScene" against the real services, killed with SIGKILL while a save is on
// its way and restarted on the same data folder: every save the services answered is still there.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <thread>

#include "SavingSceneFixture.h"
#include "core/VarCntrl.h"
#include "online/CloudPaths.h"
#include "platform/system/Configuration.h"
#include "platform/web/HttpClient.h"
#include "platform/web/OrderedWrites.h"

namespace hatchery {
namespace {

class AutosaveCrashTest : public test::SavingSceneFixture {
 protected:
  // Every frame changes what the next save writes: the gems in the player record, a hatch count in the
  // egg record. So a stored record tells which save it came from.
  void Frame() {
    ++version;
    VarCntrl::Gems = static_cast<float>(version);
    VarCntrl::PetsTaken0[0] = version;
    Frames(1);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  static int VersionOf(const std::string& path, const nlohmann::json& record) {
    return path.starts_with("Players/") ? record.at("gems").get<int>()
                                        : record.at("dPetsTaken0").at(0).get<int>();
  }

  // The stored record of `path` is the last one the services answered, or one sent after it.
  void ExpectAnsweredSaveKept(const std::string& path, const nlohmann::json& lastAnswered) {
    SCOPED_TRACE(path);
    const nlohmann::json stored = Stored(path.substr(0, path.size() - std::string(".json").size()));
    ASSERT_TRUE(stored.is_object()) << stored.dump();
    const int storedVersion = VersionOf(path, stored), answeredVersion = VersionOf(path, lastAnswered);
    EXPECT_GE(storedVersion, answeredVersion);
    if (storedVersion == answeredVersion) {
      EXPECT_EQ(stored, lastAnswered);
    }
  }

  void Restart() {
    const int port = services.port();
    services.start();
    if (services.port() != port) {
      std::string base = services.baseUrl();
      base.resize(base.size() - std::string("/db/").size());
      Configuration::UseLocalServices(base);
      Configuration::Set("TimeServiceUrl", timeScript.Url());
    }
    client.emplace(services, developer);
  }

  int version = 0;
};

TEST_F(AutosaveCrashTest, EveryAnsweredSaveSurvivesAKillDuringTheCycle) {
  SignIn("Crasher");
  Open();
  std::map<std::string, nlohmann::json> answered;  // the last answered body of each path
  int answers = 0;
  OrderedWrites::Instance().WatchAnswers([&](const std::string& path, const std::string& json) {
    answered[path] = nlohmann::json::parse(json);
    ++answers;
  });
  const std::string player = CloudPaths::Player("Crasher"), eggs = CloudPaths::Eggs("Crasher");
  std::mt19937 random(20210310);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int answersBefore = answers;
    // A few saves answered, then a while longer, then the kill while a save is on its way.
    const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (answers < answersBefore + 4 && std::chrono::steady_clock::now() < settled) Frame();
    for (int extra = std::uniform_int_distribution(0, 400)(random); extra > 0; --extra) Frame();
    while (!OrderedWrites::Instance().Busy(player) && std::chrono::steady_clock::now() < settled) Frame();
    ASSERT_GE(answers, answersBefore + 4) << "the services answered too few saves";
    ASSERT_TRUE(OrderedWrites::Instance().Busy(player)) << "no save was on its way";
    // Somewhere on the save's way: not yet sent, being stored, or stored with the answer on its way back.
    // The requests go on, the game's frames wait.
    const auto kill = std::chrono::steady_clock::now() +
                      std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random));
    while (std::chrono::steady_clock::now() < kill) HttpClient::Instance().Pump();
    services.kill9();
    const auto kept = answered;
    Restart();
    for (const std::string& path : {player, eggs}) {
      ASSERT_TRUE(kept.contains(path));
      ExpectAnsweredSaveKept(path, kept.at(path));
    }
  }
  // After the last restart the cycle goes on, and what it stores is what it was answered.
  const int answersBefore = answers;
  ASSERT_TRUE(FramesUntil([&] { return answers >= answersBefore + 2; }));
  ASSERT_TRUE(AllAnswered());
  for (const std::string& path : {player, eggs}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Stored(path.substr(0, path.size() - std::string(".json").size())), answered.at(path));
  }
}

}  // namespace
}  // namespace hatchery
