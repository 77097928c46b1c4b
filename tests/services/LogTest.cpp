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
  ServicesClient client(services, developerToken(services));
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
    ServicesClient client(services, developerToken(services));
    for (int i = 0; i < 2000; ++i)
      ASSERT_EQ(client.get("/db/rotated" + std::to_string(i) + ".json").status, 200);
  }
  ASSERT_EQ(services.stop(), 0);
  // A file is rotated once a write takes it to the limit; a write is what was buffered at once.
  std::string all;
  for (const std::filesystem::path kept : {file.string() + ".2", file.string() + ".1", file.string()}) {
    ASSERT_TRUE(std::filesystem::exists(kept)) << kept;
    if (kept != file) {
      EXPECT_GE(std::filesystem::file_size(kept), 16u * 1024) << kept;
    }
    EXPECT_LE(std::filesystem::file_size(kept), 80u * 1024) << kept;
    std::ifstream in(kept);
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".3"));
  const std::size_t last = all.find("GET /db/rotated1999.json 200 ");
  EXPECT_NE(last, std::string::npos);
  EXPECT_NE(all.find("stopped", last), std::string::npos);
}

}  // namespace
}  // namespace hatchery::test
