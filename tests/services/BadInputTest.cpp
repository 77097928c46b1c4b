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
};

class BadInputTest : public ServicesTest {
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
        EXPECT_TRUE(error.is_object() && error.contains("error") && error["error"].is_string()) << what << ": " << reply.body;
        EXPECT_EQ(client->get("/db/.json").body, before) << what;
    }

    std::string before;
};

TEST_F(BadInputTest, EachIsRefusedWithAOneLineJsonErrorAndChangesNothing) {
    for (const auto& bad : kBadRequests) expectRefusedUnchanged(send(bad.method, bad.target, bad.body), bad.status, bad.what);
}

TEST_F(BadInputTest, BodyOverTheDefaultLimitIsRefused) {
    const std::string justFits = "\"" + std::string(1024 * 1024 - 2, 'x') + "\"";
    EXPECT_EQ(client->put("/db/big.json", justFits).status, 200);
    before = client->get("/db/.json").body;
    expectRefusedUnchanged(client->put("/db/big.json", justFits + " "), 413, "one byte over 1 MiB");
}

TEST_F(BadInputTest, BodyLimitIsAnOption) {
    client.reset();
    services.stop();
    services.start({"--max-body", "100"});
    client.emplace(services);
    EXPECT_EQ(client->put("/db/small.json", "\"" + std::string(98, 'x') + "\"").status, 200);
    before = client->get("/db/.json").body;
    expectRefusedUnchanged(client->put("/db/small.json", "\"" + std::string(99, 'x') + "\""), 413, "101 bytes");
}

TEST_F(BadInputTest, UnknownPathsAnswerJsonNotFound) {
    for (const std::string target : {"/nothing", "/db", "/dbx/a.json", "/time/x"})
        expectRefusedUnchanged(client->get(target), 404, target);
}

TEST_F(BadInputTest, KeysThatLookOddButAreValidAreAccepted) {
    for (const std::string key : {"john.doe", "...", ".hidden", "a+b", "%E2%82%AC", "%F0%9F%90%A3", "a%2Fb", "%20"}) {
        EXPECT_EQ(client->put("/db/Odd/" + key + ".json", "1").status, 200) << key;
    }
    EXPECT_EQ(client->node("Odd").size(), 8u);
}

}  // namespace
}  // namespace hatchery::test
