#include "ServicesTest.h"

namespace hatchery::test {
namespace {

struct BadRequestCase {
  const char* what;
  const char* method;
  std::string target;
  std::string body;
  int status = 400;
};

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string deepPath(int keys) {
  std::string path = "k";
  for (int i = 1; i < keys; ++i) path += "/k";
  return path;
}

const std::vector<BadRequestCase> kBadRequests = {
    {"body not JSON", "PUT", "/db/Players/bob.json", "{coins: 1}"},
    {"body empty", "PUT", "/db/Players/bob.json", ""},
    {"body with trailing text", "PUT", "/db/Players/bob.json", "{} {}"},
    {"body not UTF-8", "PUT", "/db/Players/bob.json", "\"\xff\""},
    {"body nested too deep", "PUT", "/db/Players/bob.json", nested(100000)},
    {"body key empty", "PUT", "/db/Players/bob.json", R"({"ok": 1, "": 2})"},
    {"body key dot-dot", "PUT", "/db/Players/bob.json", R"({"..": 2})"},
    {"body key with control character", "PUT", "/db/Players/bob.json", R"({"a\u001fb": 2})"},
    {"deep body key with control character", "PUT", "/db/Players.json", R"({"bob": {"x\n": 2}})"},
    {"body one level too deep", "PUT", "/db/Players/bob.json", nested(65)},
    {"unknown escape", "PUT", "/db/Players/bob.json", R"("\x")"},
    {"lone high surrogate", "PUT", "/db/Players/bob.json", R"("\ud800")"},
    {"lone low surrogate", "PUT", "/db/Players/bob.json", R"("\udc00")"},
    {"high surrogate then no low", "PUT", "/db/Players/bob.json", R"("\ud800\u0041")"},
    {"short unicode escape", "PUT", "/db/Players/bob.json", R"("\u12")"},
    {"raw tab in string", "PUT", "/db/Players/bob.json", "\"a\tb\""},
    {"overlong UTF-8 in string", "PUT", "/db/Players/bob.json", "\"\xC0\xAF\""},
    {"surrogate UTF-8 in string", "PUT", "/db/Players/bob.json", "\"\xED\xA0\x80\""},
    {"unterminated string", "PUT", "/db/Players/bob.json", R"("abc)"},
    {"leading zero", "PUT", "/db/Players/bob.json", "01"},
    {"bare fraction dot", "PUT", "/db/Players/bob.json", "1."},
    {"no integer part", "PUT", "/db/Players/bob.json", ".5"},
    {"lone minus", "PUT", "/db/Players/bob.json", "-"},
    {"plus sign", "PUT", "/db/Players/bob.json", "+1"},
    {"empty exponent", "PUT", "/db/Players/bob.json", "1e"},
    {"cut literal", "PUT", "/db/Players/bob.json", "tru"},
    {"long literal", "PUT", "/db/Players/bob.json", "nulll"},
    {"two values", "PUT", "/db/Players/bob.json", "1 2"},
    {"trailing comma in array", "PUT", "/db/Players/bob.json", "[1,]"},
    {"trailing comma in object", "PUT", "/db/Players/bob.json", R"({"a":1,})"},
    {"member without value", "PUT", "/db/Players/bob.json", R"({"a"})"},
    {"unquoted key", "PUT", "/db/Players/bob.json", "{a:1}"},
    {"unclosed array", "PUT", "/db/Players/bob.json", "[1"},
    {"no .json", "GET", "/db/Players/bob", ""},
    {"no .json on put", "PUT", "/db/Players/bob", "1"},
    {"no .json on delete", "DELETE", "/db/Players", ""},
    {"encoded .json", "GET", "/db/Players/bob%2Ejson", ""},
    {"empty segment", "PUT", "/db/Players//bob.json", "1"},
    {"empty last segment", "PUT", "/db/Players/.json", "1"},
    {"empty first segment", "DELETE", "/db//Players.json", ""},
    {"dot segment", "PUT", "/db/Players/./bob.json", "1"},
    {"dot-dot segment", "DELETE", "/db/Players/../NextID.json", ""},
    {"encoded dot-dot", "DELETE", "/db/Players/%2e%2E.json", ""},
    {"encoded dot", "PUT", "/db/%2E.json", "1"},
    {"NUL in key", "PUT", "/db/Players/a%00b.json", "1"},
    {"control character in key", "PUT", "/db/Players/a%1Fb.json", "1"},
    {"DEL in key", "GET", "/db/Players/a%7F.json", ""},
    {"C1 control in key", "PUT", "/db/Players/a%C2%85.json", "1"},
    {"invalid UTF-8 byte", "PUT", "/db/Players/a%FF.json", "1"},
    {"overlong UTF-8", "PUT", "/db/Players/%C0%AF.json", "1"},
    {"UTF-16 surrogate", "PUT", "/db/Players/%ED%A0%80.json", "1"},
    {"cut UTF-8 sequence", "PUT", "/db/Players/%E2%82.json", "1"},
    {"broken escape", "PUT", "/db/Players/a%4.json", "1"},
    {"non-hex escape", "GET", "/db/Players/%ZZ.json", ""},
    {"number past the double range", "PUT", "/db/Players/bob.json", "1e400"},
    {"negative number past the double range", "PUT", "/db/Players/bob.json", "-1e400"},
    {"number just past the double range", "PUT", "/db/Players/bob.json", R"({"coins": 1E309})"},
    {"huge number in an array", "PUT", "/db/Players/bob.json", "[1, " + std::string(400, '9') + "]"},
    {"key twice", "PUT", "/db/Players/bob.json", R"({"coins": 1, "coins": 2})"},
    {"key twice, once escaped", "PUT", "/db/Players/bob.json", R"({"coins": 1, "\u0063oins": 2})"},
    {"key twice in an array's object", "PUT", "/db/Players/bob.json", R"({"a": [{"x": 1, "x": 1}]})"},
    {"path deeper than the tree allows", "GET", "/db/" + deepPath(129) + ".json", ""},
    {"path of 4,080 keys", "DELETE", "/db/" + deepPath(4080) + ".json", ""},
    {"path and body deeper together", "PUT", "/db/" + deepPath(100) + ".json", nested(29)},
};

class ServicesBadInputTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    ASSERT_EQ(client->put("/db/Players/bob.json", R"({"coins": 1})").status, 200);
    before = client->get("/db/.json").body;
  }

  Reply send(const char* method, const std::string& target, const std::string& body) {
    const std::string verb = method;
    if (verb == "GET") return client->get(target);
    if (verb == "PUT") return client->put(target, body);
    return client->remove(target);
  }

  void expectRefusedUnchanged(const Reply& reply, int status, const std::string& what) {
    EXPECT_EQ(reply.status, status) << what << ": " << reply.body;
    EXPECT_EQ(reply.body.find('\n'), std::string::npos) << what;
    const auto error = nlohmann::json::parse(reply.body, nullptr, false);
    EXPECT_TRUE(error.is_object() && error.contains("error") && error["error"].is_string())
        << what << ": " << reply.body;
    EXPECT_EQ(client->get("/db/.json").body, before) << what;
  }

  std::string before;
};

TEST_P(ServicesBadInputTest, EachIsRefusedWithAOneLineJsonErrorAndChangesNothing) {
  for (const auto& bad : kBadRequests)
    expectRefusedUnchanged(send(bad.method, bad.target, bad.body), bad.status, bad.what);
}

TEST_P(ServicesBadInputTest, BodyOverTheDefaultLimitIsRefused) {
  const std::string justFits = "\"" + std::string(1024 * 1024 - 2, 'x') + "\"";
  EXPECT_EQ(client->put("/db/big.json", justFits).status, 200);
  before = client->get("/db/.json").body;
  expectRefusedUnchanged(client->put("/db/big.json", justFits + " "), 413, "one byte over 1 MiB");
}

TEST_P(ServicesBadInputTest, BodyLimitIsAnOption) {
  client.reset();
  services.stop();
  services.start({"--max-body", "100"});
  client.emplace(services, developer);
  EXPECT_EQ(client->put("/db/small.json", "\"" + std::string(98, 'x') + "\"").status, 200);
  before = client->get("/db/.json").body;
  expectRefusedUnchanged(client->put("/db/small.json", "\"" + std::string(99, 'x') + "\""), 413, "101 bytes");
}

TEST_P(ServicesBadInputTest, UnknownPathsAnswerJsonNotFound) {
  for (const std::string target : {"/nothing", "/db", "/dbx/a.json", "/time/x"})
    expectRefusedUnchanged(client->get(target), 404, target);
}

TEST_P(ServicesBadInputTest, UnusualButValidBodiesAreStoredFaithfully) {
  const std::vector<std::string> bodies = {R"("\ud83d\udc23")",
                                           "1E+5",
                                           "-0.0e-0",
                                           "[[[]]]",
                                           " {\"a\" :\t[ 1 , 2 ] }\r\n",
                                           R"("\"\\\/\b\f\n\r\t\u0000")",
                                           "\"\xF0\x9F\x90\xA3 \xC3\xA9\"",
                                           R"({"k":{"\u00e9":1}})",
                                           R"([{}, null, {"a": null}])",
                                           R"({"a":[{"\u0001":1}]})",
                                           nested(64),
                                           "12345678901234567890123",
                                           R"({"a":{"b":null,"c":{}},"d":1})"};
  for (const auto& body : bodies) {
    const Reply put = client->put("/db/Odd/value.json", body);
    ASSERT_EQ(put.status, 200) << body << ": " << put.body;
    auto expected = nlohmann::json::parse(body);
    if (expected.is_object() && expected.contains("d")) expected = {{"d", 1}};  // nulls and {} dropped
    EXPECT_EQ(client->node("Odd/value"), expected) << body;
    EXPECT_EQ(client->node("Odd"), nlohmann::json({{"value", expected}})) << body;
  }
}

TEST_P(ServicesBadInputTest, KeysThatLookOddButAreValidAreAccepted) {
  for (const std::string key :
       {"john.doe", "...", ".hidden", "a+b", "%E2%82%AC", "%F0%9F%90%A3", "a%2Fb", "%20"}) {
    EXPECT_EQ(client->put("/db/Odd/" + key + ".json", "1").status, 200) << key;
  }
  EXPECT_EQ(client->node("Odd").size(), 8u);
}

HATCHERY_ON_EACH_STORE(ServicesBadInputTest);

}  // namespace
}  // namespace hatchery::test
