/*
 * Tests the services' database over HTTP in two hard situations: a large read that must show one
 * state of the tree while writes go on, and a store whose disk is really full. The first test
 * sends its read over a raw connection, so the reply can wait unread while the fixture's client
 * makes other requests. The second runs a services process of its own on a small mounted disk,
 * which is filled first through the service and then from outside.
 */
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "RawConnection.h"
#include "ServicesTest.h"

namespace hatchery::test {
namespace {

using nlohmann::json;

// The children are p0, p1 and so on, each with a 400-character name. 1000 of them make over 400 kB
// of JSON, so the 30 parts of the big read come to over 12 MB.
json part(int index, int children) {
  json object = json::object();
  for (int i = 0; i < children; ++i)
    object["p" + std::to_string(i)] = {{"index", index}, {"name", std::string(400, 'n')}};
  return object;
}

TEST_P(ServicesTest, ABigReadIsASnapshotStreamedWhileWritesGoOn) {
  constexpr int kParts = 30;
  for (int i = 0; i < kParts; ++i)
    ASSERT_EQ(client->put("/db/big/part" + std::to_string(i) + ".json", part(i, 1000).dump()).status, 200);

  RawConnection reader(services.port());
  reader.send("GET /db/big.json HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + developer +
              "\r\n\r\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // it reads nothing yet: the reply waits

  // One write adds a child under the node being read, one replaces a value inside it and one lies
  // outside it. All must be answered while the big reply is still unread.
  EXPECT_EQ(client->put("/db/big/late.json", "1").status, 200);
  EXPECT_EQ(client->put("/db/big/part0/p1.json", "2").status, 200);
  EXPECT_EQ(client->put("/db/other.json", "3").status, 200);
  EXPECT_EQ(client->node("other"), 3);

  const std::string response = reader.readResponse(60000);
  ASSERT_EQ(statusOf(response), 200);
  EXPECT_NE(response.find("Transfer-Encoding: chunked"), std::string::npos);
  EXPECT_NE(response.find("ETag: \""), std::string::npos);
  const json big = json::parse(bodyOf(response));
  EXPECT_EQ(big.size(), static_cast<std::size_t>(kParts));
  EXPECT_FALSE(big.contains("late")) << "the read shows the tree as it was when it began";
  EXPECT_EQ(big["part0"], part(0, 1000));
  EXPECT_EQ(big["part29"], part(29, 1000));
  // The writes did land in the tree; the earlier reply just does not show them.
  EXPECT_EQ(client->node("big/part0/p1"), 2);
  EXPECT_EQ(client->node("big/late"), 1);
}

// Mounts a small tmpfs so the disk can be filled for real; needs root, else the test is skipped.
class SmallDisk {
 public:
  SmallDisk() {
    // mkdtemp writes the chosen name over the six X's, so it needs a string it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "hatchery-small-disk-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=6m") == 0;
  }
  ~SmallDisk() {
    // The mount goes first, since a mount point cannot be removed. MNT_DETACH lets it go even
    // while something still has a file open there.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  bool mounted() const { return mounted_; }
  // Writes a file that takes every free byte.
  void fill() const {
    FILE* filler = std::fopen((folder_ / "filler").c_str(), "w");
    const std::string block(64 * 1024, 'f');
    while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    if (filler) std::fclose(filler);
  }
  std::filesystem::path data() const { return folder_ / "data"; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

TEST(ServicesDiskFull, AFullDiskIsReportedAndDeletesStillFreeSpace) {
  // Declared before the services, so it is destroyed after them and the process is gone before the
  // unmount.
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): no disk to fill";
  ServicesProcess services(disk.data());
  services.start({"--disk-reserve-mib", "1"});
  ServicesClient client(services, developerToken(services));
  const std::string record = json{{"padding", std::string(200 * 1024, 'x')}}.dump();
  int written = 0;
  int status = 200;
  // The count also goes up after the refused put: if p0 to p9 fit and p10 is refused, it ends at
  // 11, and the decrement below makes it 10, the number of stored records.
  for (; written < 100 && status == 200; ++written)
    status = client.put("/db/Players/p" + std::to_string(written) + ".json", record).status;
  ASSERT_EQ(status, 507) << "the disk never filled";
  --written;

  // Only even records go, so p1 is left for the checks that follow.
  for (int i = 0; i < written; i += 2)
    EXPECT_EQ(client.remove("/db/Players/p" + std::to_string(i) + ".json").status, 200) << i;
  EXPECT_EQ(client.get("/db/Players/p1.json").status, 200);
  EXPECT_EQ(client.put("/db/Players/again.json", record).status, 200)
      << "space freed by deletes is used again";

  // Another program takes the rest of the disk: a delete must still get through.
  disk.fill();
  status = 200;
  for (int more = 0; more < 50 && status == 200; ++more)
    status = client.put("/db/Players/more" + std::to_string(more) + ".json", record).status;
  EXPECT_EQ(status, 507);
  EXPECT_EQ(client.remove("/db/Players/p1.json").status, 200);
  EXPECT_EQ(client.get("/db/Players/p1.json").body, "null");

  services.stop();
  const std::string log = services.output();
  EXPECT_NE(log.find("storage full: no room on the disk"), std::string::npos) << log;
  EXPECT_EQ(log.find("cannot rollback"), std::string::npos) << log;
}

}  // namespace
}  // namespace hatchery::test
