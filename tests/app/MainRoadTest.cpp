// The main road through the real window, as a new player plays it: guest start, the tutorial's arrows,
// hatch, equip, earn, upgrade, make shiny, an equip slot, level up, scratch, the store, the leaderboard,
// the settings, save and quit; then the next start finds everything as it was. The screenshots of every
// step stay in the build tree (test-artefacts/main-road/<window>/) for a person to look at.
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "ProgramFixture.h"
#include "data/AmountFormat.h"
#include "services/ServicesClient.h"
#include "support/SourceTree.h"

namespace hatchery::test {
namespace {

// The economy puts a level-up at 6,000,000 coins and 2,500 EXP, and a shiny pet at ten pets of one
// name: hours of play. The operator's new-player record of these services gives a new player that
// much, and ten Legendary cards of the first egg; everything else the player does by clicks.
constexpr float kStartCoins = 7'000'000;
constexpr float kStartExp = 2'500;
constexpr int kLegendaryCards = 10;

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

class MainRoadTest : public ProgramFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    shots = std::filesystem::path(HATCHERY_TEST_ARTEFACTS) / "main-road" / GetParam();
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    developer = developerToken(services);
    ASSERT_FALSE(developer.empty()) << services.output();
  }

  // The operator writes the new-player record as a Developer; the role reaches a running server
  // within a second.
  void GiveNewPlayers() {
    ServicesClient client(services, developer);
    nlohmann::json record = client.node("DefaultPlayerData");
    ASSERT_TRUE(record.is_object()) << record.dump();
    record["coins"] = kStartCoins;
    record["AEXP"] = kStartExp;
    record["availableLegendaryCard"][0] = kLegendaryCards;
    int status = 0;
    for (int i = 0; i < 40 && status != 200; ++i) {
      status = client.put("/db/DefaultPlayerData.json", record.dump()).status;
      if (status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_EQ(status, 200);
  }

  ProgramRun Visit(const std::string& script, const std::string& values = {}) {
    std::ifstream in(SourceRoot() / "tests" / "app" / "MainRoadScripts" / script);
    std::stringstream lines;
    lines << in.rdbuf();
    std::string text = Replaced(lines.str(), "SHOTS", shots.string());
    std::istringstream pairs(values);
    for (std::string key, value; pairs >> key >> value;) text = Replaced(text, key, value);
    const auto file = folder / script;
    std::ofstream(file) << text << "quit\n";
    const std::string window = GetParam();
    return Hatchery({"--window", window, "--script", file.string()},
                    window == "1080x1920" ? "1200x2000" : "1024x1024");
  }

  // The guest's name, as the program stored it.
  std::string StoredName() {
    std::ifstream in(folder / "config" / "hatchery" / "prefs.json");
    return nlohmann::json::parse(in, nullptr, false).value("PlayerName", "");
  }

  std::filesystem::path shots;
  std::string developer;
};

TEST_P(MainRoadTest, ANewPlayerPlaysTheRoadAndFindsItAllAgain) {
  GiveNewPlayers();
  const ProgramRun first = Visit("first-visit.txt");
  ExpectPassed(first);
  std::ofstream(shots / "first-visit-output.txt") << first.output;
  const std::string name = StoredName();
  ASSERT_FALSE(name.empty()) << first.output;

  // What the save stored is what the player had: level 2, three slots, the shiny pet, no tutorial.
  const nlohmann::json player = ServicesClient(services, developer).node("Players/" + name);
  ASSERT_TRUE(player.is_object()) << player.dump();
  EXPECT_EQ(player["lvl"], 2);
  EXPECT_EQ(player["dmaxoEqupied"], 3);
  EXPECT_EQ(player["dPetName"][0], "Flower2");
  EXPECT_EQ(player["TTutorial"], false);
  EXPECT_EQ(player["scratches"], 3);           // four from the video, one scratched
  EXPECT_GE(player["gems"].get<float>(), 20);  // ten for the level, ten bought
  const float coins = player["coins"].get<float>();

  const ProgramRun second =
      Visit("return-visit.txt", "COINS " + AmountFormat::Text(coins).value_or("?") + " GEMS " +
                                    AmountFormat::Text(player["gems"].get<float>()).value_or("?"));
  ExpectPassed(second);
  std::ofstream(shots / "return-visit-output.txt") << second.output;
  for (const auto& shot : std::filesystem::directory_iterator(shots)) {
    if (shot.path().extension() != ".png") continue;
    EXPECT_EQ(Inspect(shot.path()).w, std::stoi(GetParam())) << shot.path().filename();
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, MainRoadTest, ::testing::Values("540x960", "1080x1920"),
                         [](const auto& info) {
                           return std::string(info.param).substr(0, 4) == "540x" ? "Small" : "Large";
                         });

}  // namespace
}  // namespace hatchery::test
