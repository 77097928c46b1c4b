/*
 * Checks the stored player settings, the service configuration and the opening of web addresses.
 * The first two live as files in the test's configuration directory, where a test can write its
 * own text and then force a fresh read. Problems in those files show up as log lines and fallback
 * values, not as exceptions.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/system/ConfigDir.h"
#include "platform/system/Configuration.h"
#include "platform/system/Device.h"
#include "platform/system/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace hatchery {
namespace {

class SettingsTest : public test::EngineTest {
 protected:
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next line reads it. Earlier content is replaced.
  void Write(const std::string& file, const std::string& text) { std::ofstream(configDir / file) << text; }
};

TEST_F(SettingsTest, StoredSettingsSurviveARestart) {
  PlayerPrefs::SetString("PlayerName", "guest12");
  PlayerPrefs::SetString("isLogin", "false");
  PlayerPrefs::DeleteKey("isLogin");
  PlayerPrefs::Reload();  // as a new process would read the file
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "guest12");
  EXPECT_FALSE(PlayerPrefs::HasKey("isLogin"));
  EXPECT_EQ(PlayerPrefs::GetString("isLogin", "none"), "none");
  for (auto& entry : std::filesystem::directory_iterator(configDir))
    EXPECT_EQ(entry.path().filename(), "prefs.json") << "a temporary file was left behind";
}

TEST_F(SettingsTest, CorruptStoredSettingsAreReportedOnceAndReadAsEmpty) {
  Write("prefs.json", "{\"PlayerName\": \"ann\", broken");
  PlayerPrefs::Reload();
  // The name stood before the broken part, yet it is not salvaged: a file that fails to parse
  // counts as empty as a whole.
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "");
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayerName"));
  int warnings = 0;
  for (auto& l : log) warnings += l.find("unreadable") != std::string::npos;
  // Several reads have gone by, but only one warning was logged.
  EXPECT_EQ(warnings, 1);
  PlayerPrefs::SetString("PlayerName", "bob");  // and the next write repairs the file
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "bob");
}

TEST_F(SettingsTest, ConfigurationDefaultsPointAtLocalServicesAndFileOverrides) {
  EXPECT_EQ(Configuration::Get("DatabaseBaseUrl"), "http://127.0.0.1:8765/db/");
  EXPECT_EQ(Configuration::Get("TimeServiceUrl"), "http://127.0.0.1:8765/time");
  Configuration::UseLocalServices("http://127.0.0.1:9000/");
  EXPECT_EQ(Configuration::Get("urlGameVersion"), "http://127.0.0.1:9000/GameVersion.php");
  Write("settings.json", R"({"TimeServiceUrl": "http://127.0.0.1:1/t", "Nonsense": "x"})");
  EXPECT_TRUE(Configuration::LoadDefaultFile());
  EXPECT_EQ(Configuration::Get("TimeServiceUrl"), "http://127.0.0.1:1/t");
  // The file overrides single keys; those it does not mention keep the value derived from the base
  // given to UseLocalServices.
  EXPECT_EQ(Configuration::Get("DatabaseBaseUrl"), "http://127.0.0.1:9000/db/");
  EXPECT_TRUE(LogContains("ignored key Nonsense"));
  Write("settings.json", "[1,2");
  EXPECT_FALSE(Configuration::LoadDefaultFile());
  // A failed load also drops the override from the earlier file, so the value falls back to the
  // local service base.
  EXPECT_EQ(Configuration::Get("TimeServiceUrl"), "http://127.0.0.1:9000/time");
}

TEST_F(SettingsTest, OpenUrlPassesTheAddressAsOneArgumentAndRefusesOtherSchemes) {
  std::vector<std::string> opened;
  Device::SetUrlOpener([&](std::string_view url) {
    // The view is copied into a string because the list is read after the call has ended.
    opened.emplace_back(url);
    return true;
  });
  EXPECT_TRUE(Device::OpenURL("https://example.invalid/a b;rm -rf ~"));
  EXPECT_FALSE(Device::OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(Device::OpenURL("--help"));
  // Removes the opener, which refers to a local list, before that list goes out of scope.
  Device::SetUrlOpener(nullptr);
  // The single entry shows that the two refused addresses never reached the opener, and that
  // blanks and semicolons pass through unchanged.
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/a b;rm -rf ~"});
}

}  // namespace
}  // namespace hatchery
