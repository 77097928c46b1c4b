/*
 * Checks the script routes that stand beside the database, and the URLs that the fixture hands out
 * for them. The time test brackets the server's answer between two readings of the local clock,
 * and the version test restarts the process with its own option.
 */
#include <chrono>
#include <regex>

#include "ServicesTest.h"

namespace hatchery::test {
namespace {

std::tm utcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return utc;
}

TEST_P(ServicesTest, TimeScriptAnswersTheUtcClockAsDayMonthYearAndTime) {
  const std::tm before = utcNow();
  const Reply reply = client->get("/time");
  const std::tm after = utcNow();
  ASSERT_EQ(reply.status, 200);
  std::smatch parts;
  ASSERT_TRUE(std::regex_match(reply.body, parts, std::regex(R"((\d+)-(\d+)-(\d+)/(\d+):(\d+):(\d+))")))
      << reply.body;
  // std::tm counts months from 0 and years from 1900, so 5-3-2024 becomes day 5, month 2, year
  // 124.
  std::tm told{};
  told.tm_mday = std::stoi(parts[1]);
  told.tm_mon = std::stoi(parts[2]) - 1;
  told.tm_year = std::stoi(parts[3]) - 1900;
  told.tm_hour = std::stoi(parts[4]);
  told.tm_min = std::stoi(parts[5]);
  told.tm_sec = std::stoi(parts[6]);
  // timegm may rewrite its argument, so it works on copies that are not const.
  std::tm first = before, last = after;
  // time() reads a coarse clock that may stand a tick apart from the server's precise one.
  EXPECT_LE(timegm(&first) - 1, timegm(&told));
  EXPECT_LE(timegm(&told), timegm(&last) + 1);
  // parts[0] is the whole match, so the fields start at 1. They carry no leading zero: "0" and "5"
  // pass, "05" fails.
  for (size_t i = 1; i < parts.size(); ++i)
    EXPECT_TRUE(parts[i] == "0" || parts.str(i)[0] != '0') << reply.body;
}

TEST_P(ServicesTest, VersionScriptAnswersTheConfiguredVersion) {
  EXPECT_EQ(client->get("/GameVersion.php").status, 200);
  client.reset();
  services.stop();
  services.start({"--game-version", "2.7.1"});
  // Built without a token, so the version must be answered to a caller with no session.
  client.emplace(services);
  const Reply reply = client->get("/GameVersion.php");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "2.7.1");
}

TEST_P(ServicesTest, FixtureUrlsReachTheScripts) {
  httplib::Client raw("127.0.0.1", services.port());
  raw.set_bearer_token_auth(developer);
  EXPECT_EQ(services.baseUrl(), "http://127.0.0.1:" + std::to_string(services.port()) + "/db/");
  const std::string prefix = "http://127.0.0.1:" + std::to_string(services.port());
  EXPECT_EQ(raw.Get(services.versionUrl().substr(prefix.size()).c_str())->status, 200);
  EXPECT_EQ(raw.Get(services.timeUrl().substr(prefix.size()).c_str())->status, 200);
  EXPECT_EQ(raw.Get((services.baseUrl().substr(prefix.size()) + "NextID.json").c_str())->body,
            R"({"NextID":5})");
}

}  // namespace
}  // namespace hatchery::test
