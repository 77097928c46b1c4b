/*
 * Writes raw bytes to a socket to check how the service cuts a connection into requests. A table
 * of malformed requests is sent one connection at a time; each must bring its status and a JSON
 * error, end the connection and leave nothing stored. The remaining tests send well-formed
 * traffic: pipelined requests, chunked and continued bodies, and methods a route does not take.
 * Responses are read one by one in the order the requests were sent, so each expected answer has
 * to be consumed before the next can be checked.
 */
#include <thread>

#include "RawConnection.h"
#include "ServicesTest.h"

namespace hatchery::test {
namespace {

// what labels a failure, request holds the full bytes before tokens are added, and status is that
// of the first response.
struct FramingCase {
  const char* what;
  std::string request;
  int status;
};

// headers must be complete lines ending in CRLF; the blank line after them is added here. No
// length is supplied, so each case controls its own framing.
std::string putWith(const std::string& headers, const std::string& body) {
  return "PUT /db/framed.json HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n" + body;
}

// Each body also holds a second request that a lenient server would run.
const std::string kSmuggled = "PUT /db/smuggled.json HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\n\r\n1";

// Each line ends in CRLF, ready for putWith. With 99 of them, Host and Content-Length make 101,
// before authorized adds its own line.
std::string manyHeaderLines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += "X-Line-" + std::to_string(i) + ": v\r\n";
  return lines;
}

// Built at start-up from kSmuggled and the helpers, so those must stay above it. When length and
// chunked meet, the two readings differ: a length of 5 covers the bytes "1\r\n7\r", while chunked
// yields "7". Chunk sizes are hexadecimal, so 200000 announces 2,097,152 bytes, the same size as
// the decimal length in the case before it.
const std::vector<FramingCase> kFramingCases = {
    {"two different lengths", putWith("Content-Length: 1\r\nContent-Length: 7\r\n", "7" + kSmuggled), 400},
    {"two equal lengths", putWith("Content-Length: 1\r\nContent-Length: 1\r\n", "7" + kSmuggled), 400},
    {"a list of lengths", putWith("Content-Length: 1,1\r\n", "7" + kSmuggled), 400},
    {"a signed length", putWith("Content-Length: +1\r\n", "7" + kSmuggled), 400},
    {"a negative length", putWith("Content-Length: -1\r\n", "7" + kSmuggled), 400},
    {"a hexadecimal length", putWith("Content-Length: 0x1\r\n", "7" + kSmuggled), 400},
    {"length then chunked",
     putWith("Content-Length: 5\r\nTransfer-Encoding: chunked\r\n", "1\r\n7\r\n0\r\n\r\n"), 400},
    {"chunked then length",
     putWith("Transfer-Encoding: chunked\r\nContent-Length: 5\r\n", "1\r\n7\r\n0\r\n\r\n"), 400},
    {"another transfer coding", putWith("Transfer-Encoding: gzip\r\n", "7" + kSmuggled), 501},
    {"chunked after another coding", putWith("Transfer-Encoding: gzip, chunked\r\n", "1\r\n7\r\n0\r\n\r\n"),
     501},
    {"two transfer codings",
     putWith("Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", "0\r\n\r\n"), 400},
    {"a compressed body", putWith("Content-Length: 1\r\nContent-Encoding: gzip\r\n", "7"), 415},
    {"a length over the limit, body unsent", putWith("Content-Length: 2097152\r\n", ""), 413},
    {"a chunked body over the limit",
     putWith("Transfer-Encoding: chunked\r\n", "200000\r\n" + std::string(2097152, 'x')), 413},
    {"a broken chunk size", putWith("Transfer-Encoding: chunked\r\n", "zz\r\n7\r\n0\r\n\r\n"), 400},
    {"20,000 header lines", putWith(manyHeaderLines(20000) + "Content-Length: 1\r\n", "7"), 431},
    {"101 header lines", putWith(manyHeaderLines(99) + "Content-Length: 1\r\n", "7"), 431},
    {"one huge header line", putWith("X-Big: " + std::string(20000, 'b') + "\r\nContent-Length: 1\r\n", "7"),
     431},
    {"a huge path", "GET /db/" + std::string(20000, 'a') + ".json HTTP/1.1\r\nHost: x\r\n\r\n", 431},
    {"no Host", "PUT /db/framed.json HTTP/1.1\r\nContent-Length: 1\r\n\r\n7", 400},
    {"two Hosts", putWith("Host: other\r\nContent-Length: 1\r\n", "7"), 400},
    {"an unknown expectation", putWith("Expect: magic\r\nContent-Length: 1\r\n", "7"), 417},
    {"not HTTP at all", "HELLO THERE\r\n\r\n", 400},
    {"a bare line feed header", "PUT /db/framed.json HTTP/1.1\nHost: x\nContent-Length: 1\n\n7", 400},
};

class ServicesFramingTest : public ServicesTest {
 protected:
  // The Developer's token on every request line of `text`, so that whatever a framing error let
  // through would be stored.
  std::string authorized(std::string text) const {
    const std::string line = "HTTP/1.1\r\n";
    const std::string header = "Authorization: Bearer " + developer + "\r\n";
    // Searching on from at + 1 ends, because the inserted header does not contain the searched
    // text. A request without "HTTP/1.1" and CRLF, such as the bare line feed case, stays as it
    // is.
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
      text.insert(at + line.size(), header);
    return text;
  }
  std::string request(const std::string& method, const std::string& target, const std::string& body = "") {
    std::string text = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    text += "Authorization: Bearer " + developer + "\r\n";
    // Only PUT announces a length; a body given with another method would be read as the start of
    // the next request.
    if (method == "PUT") text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return text + "\r\n" + body;
  }
};

TEST_P(ServicesFramingTest, EachBadFramingIsAnsweredWithAJsonErrorThenTheConnectionCloses) {
  for (const auto& bad : kFramingCases) {
    // A new connection for each case, since the service is expected to close it after the error.
    RawConnection connection(services.port());
    ASSERT_TRUE(connection.connected());
    connection.send(authorized(bad.request));
    const std::string response = connection.readResponse();
    EXPECT_EQ(statusOf(response), bad.status) << bad.what << ": " << response.substr(0, 200);
    // With exceptions off, text that is not JSON gives a discarded value, for which is_object() is
    // false. The case then fails with its label and the loop continues.
    const auto error = nlohmann::json::parse(bodyOf(response), nullptr, false);
    EXPECT_TRUE(error.is_object() && error.contains("error")) << bad.what << ": " << bodyOf(response);
    EXPECT_NE(response.find("Connection: close"), std::string::npos) << bad.what;
    // After bad framing nobody can tell where the next request starts, so the header alone is not
    // enough: the connection must really end.
    EXPECT_TRUE(connection.closedByPeer()) << bad.what;
  }
  // The table's PUTs aim at these two nodes, and the requests that carry a full request line also
  // carry a valid token, so a null here means that none of them was run.
  EXPECT_EQ(client->node("framed"), nullptr);
  EXPECT_EQ(client->node("smuggled"), nullptr);
}

TEST_P(ServicesFramingTest, PipelinedRequestsAreAnsweredInOrder) {
  RawConnection connection(services.port());
  // All five requests leave in one send. PUT answers with the stored value, so the bodies are 1,
  // 1, 2, 2; a GET that overtook the second PUT would show up as a wrong number.
  connection.send(request("PUT", "/db/a.json", "1") + request("GET", "/db/a.json") +
                  request("PUT", "/db/a.json", "2") + request("GET", "/db/a.json") +
                  request("GET", "/GameVersion.php"));
  for (const char* expected : {"1", "1", "2", "2"}) {
    const std::string response = connection.readResponse();
    EXPECT_EQ(statusOf(response), 200) << response;
    EXPECT_EQ(bodyOf(response), expected);
  }
  EXPECT_EQ(statusOf(connection.readResponse()), 200);
  connection.send(request("GET", "/db/a.json"));  // and the connection is still open afterwards
  EXPECT_EQ(bodyOf(connection.readResponse()), "2");
}

TEST_P(ServicesFramingTest, ChunkedAndContinuedBodiesWithinTheLimitAreStored) {
  RawConnection connection(services.port());
  // The chunks are 4 and 3 bytes long, {"a" and :1}, and join to {"a":1}. The split falls inside
  // the JSON, so the parts must be put together before parsing.
  connection.send(
      authorized("PUT /db/chunked.json HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: "
                 "chunked\r\n\r\n4\r\n{\"a\"\r\n3\r\n:1}\r\n0\r\n\r\n"));
  EXPECT_EQ(statusOf(connection.readResponse()), 200);
  connection.send(authorized(
      "PUT /db/continued.json HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 1\r\n\r\n"));
  // The interim 100 is a response of its own. The single body byte is sent only after it, and the
  // final 200 is read separately.
  EXPECT_EQ(statusOf(connection.readResponse()), 100);
  connection.send("5");
  EXPECT_EQ(statusOf(connection.readResponse()), 200);
  EXPECT_EQ(client->node("chunked"), nlohmann::json({{"a", 1}}));
  EXPECT_EQ(client->node("continued"), 5);
}

TEST_P(ServicesFramingTest, AnOversizedContinuedBodyIsRefusedBeforeItIsSent) {
  RawConnection connection(services.port());
  connection.send(authorized(
      "PUT /db/big.json HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 2000000\r\n\r\n"));
  // No body byte has been sent, so the refusal must rest on the announced length. A 100 here would
  // mean that the service had asked for the body first.
  EXPECT_EQ(statusOf(connection.readResponse()), 413);
}

TEST_P(ServicesFramingTest, UnknownMethodsAreRefusedWithTheAllowedOnes) {
  RawConnection connection(services.port());
  // Both go out together, so the second 405 also shows that refusing a method leaves the
  // connection usable.
  connection.send(request("POST", "/db/a.json") + request("DELETE", "/time"));
  const std::string database = connection.readResponse();
  EXPECT_EQ(statusOf(database), 405);
  EXPECT_NE(database.find("Allow: GET, PUT, DELETE"), std::string::npos) << database;
  EXPECT_EQ(statusOf(connection.readResponse()), 405);
}

HATCHERY_ON_EACH_STORE(ServicesFramingTest);

}  // namespace
}  // namespace hatchery::test
