#include <chrono>
#include <memory>
#include <thread>

#include "RawConnection.h"
#include "ServicesTest.h"

namespace hatchery::test {
namespace {

const std::string kTimeRequest = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

class ServicesConnectionTest : public ServicesTest {
 protected:
  void restartWith(const std::vector<std::string>& arguments) {
    client.reset();
    services.stop();
    services.start(arguments);
    client.emplace(services);
  }

  std::vector<std::unique_ptr<RawConnection>> open(int count) {
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (int i = 0; i < count; ++i) connections.push_back(std::make_unique<RawConnection>(services.port()));
    return connections;
  }
};

TEST_P(ServicesConnectionTest, ClientsTricklingHeadersAreCutOffWhileOthersAreServed) {
  restartWith({"--header-timeout", "1"});
  auto slow = open(300);
  for (auto& connection : slow) connection->send("GET /time HTTP/1.1\r\n");
  EXPECT_EQ(client->get("/time").status, 200);

  RawConnection trickling(services.port());
  trickling.send("GET /time HTTP/1.1\r\n");
  bool cutOff = false;
  for (int line = 0; line < 20 && !cutOff; ++line) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    cutOff = !trickling.send("X-Line: " + std::to_string(line) + "\r\n") || trickling.closedByPeer(0);
  }
  EXPECT_TRUE(cutOff || trickling.closedByPeer(3000)) << "a client still sending headers after 5 s was kept";
  for (auto& connection : slow) EXPECT_TRUE(connection->closedByPeer(3000));
  EXPECT_EQ(client->get("/time").status, 200);
}

TEST_P(ServicesConnectionTest, AnIdleKeptOpenConnectionIsClosedAfterTheIdleTimeout) {
  restartWith({"--idle-timeout", "1"});
  RawConnection connection(services.port());
  connection.send(kTimeRequest);
  EXPECT_EQ(statusOf(connection.readResponse()), 200);
  EXPECT_TRUE(connection.closedByPeer(5000));
}

TEST_P(ServicesConnectionTest, ThousandsOfKeptOpenConnectionsAreAllServed) {
  auto connections = open(3000);
  for (int round = 0; round < 2; ++round) {
    int answered = 0;
    for (auto& connection : connections) connection->send(kTimeRequest);
    for (auto& connection : connections) answered += statusOf(connection->readResponse()) == 200;
    EXPECT_EQ(answered, 3000) << "round " << round;
  }
}

TEST_P(ServicesConnectionTest, ConnectionsPastTheCapAreRefusedClearly) {
  client.reset();  // its kept-open connection would count
  services.stop();
  services.start({"--max-connections", "3"});
  auto admitted = open(3);
  for (auto& connection : admitted) {
    connection->send(kTimeRequest);
    ASSERT_EQ(statusOf(connection->readResponse()), 200);
  }
  RawConnection refused(services.port());
  const std::string answer = refused.readResponse();
  EXPECT_EQ(statusOf(answer), 503) << answer;
  EXPECT_EQ(bodyOf(answer), R"({"error":"too many connections"})");
  EXPECT_TRUE(refused.closedByPeer());

  admitted.front()->close();
  int status = 0;
  for (int attempt = 0; attempt < 100 && status != 200; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    RawConnection again(services.port());
    again.send(kTimeRequest);
    status = statusOf(again.readResponse());
  }
  EXPECT_EQ(status, 200);
}

HATCHERY_ON_EACH_STORE(ServicesConnectionTest);

}  // namespace
}  // namespace hatchery::test
