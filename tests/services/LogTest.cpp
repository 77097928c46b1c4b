#include <chrono>
#include <fstream>
#include <thread>

#include "ServicesTest.h"

namespace hatchery::test {
namespace {

TEST(ServicesLog, AnOutputNobodyReadsNeverHoldsUpServing) {
  ServicesProcess services;
  services.leaveOutputUnread();
  services.start();
  ServicesClient client(services);
  // Long paths make long lines, so the buffer fills soon.
  const std::string target = "/db/" + std::string(8000, 'k') + ".json";
  int answered = 0;
  for (int i = 0; i < 2000; ++i) answered += client.get(target).status == 200;
  EXPECT_EQ(answered, 2000);
  // Read at last: the lines that found no room are counted, not lost in silence.
  std::string output;
  for (int attempt = 0; attempt < 200 && output.find("log lines dropped") == std::string::npos; ++attempt) {
    output = services.output();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_NE(output.find("log lines dropped"), std::string::npos) << output.substr(0, 300);
}

TEST(ServicesLog, ALogFileIsRotatedBySize) {
  ServicesProcess services;
  const std::filesystem::path file = services.dataFolder().parent_path() / "services.log";
  services.start({"--log-file", file.string(), "--log-max-kib", "16", "--log-keep", "2"});
  {
    ServicesClient client(services);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(client.get("/db/rotated" + std::to_string(i) + ".json").status, 200);
  }
  ASSERT_EQ(services.stop(), 0);
  const auto sizeOf = [](const std::filesystem::path& path) { return std::filesystem::file_size(path); };
  for (const std::filesystem::path kept : {file.string(), file.string() + ".1", file.string() + ".2"}) {
    ASSERT_TRUE(std::filesystem::exists(kept)) << kept;
    EXPECT_LE(sizeOf(kept), 16u * 1024 + 200) << kept;
  }
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".3"));
  std::ifstream newest(file);
  const std::string text((std::istreambuf_iterator<char>(newest)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("GET /db/rotated1999.json 200 "), std::string::npos);
  EXPECT_NE(text.find("stopped"), std::string::npos);
}

}  // namespace
}  // namespace hatchery::test
