// bench_load: the load benchmark's client; run-load drives it.
//   bench_load free-port
//   bench_load wait PORT
//   bench_load json-server-db FILE CLIENTS BYTES
//   bench_load run SERVICES_PORT JSON_SERVER_PORT CLIENTS ROUNDS BYTES
//   bench_load services PORT CLIENTS ROUNDS BYTES open|accounts
// hatchery-services clients are signed-in guests, each writing its own player node; `services ...
// open` runs hatchery-services alone with no tokens, as a server without accounts takes them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "LoadRecord.h"
#include "LoadRun.h"

namespace hatchery::bench {
namespace {

constexpr const char* kHost = "127.0.0.1";

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, kHost, &address.sin_addr);
    return address;
}

int freePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

bool waitForPort(int port) {
    for (int attempt = 0; attempt < 600; ++attempt) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback(port);
        const bool up = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        if (up) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void writeJsonServerDb(const std::string& file, int clients, std::size_t bytes) {
    nlohmann::json records = nlohmann::json::array();
    for (int client = 0; client < clients; ++client) records.push_back(nlohmann::json::parse(loadRecord(client, -1, bytes)));
    std::ofstream(file) << nlohmann::json{{"records", records}}.dump();
}

void print(const char* name, const LoadResult& result) {
    std::printf("%-18s %10ld %9ld %12.0f %10.2f %10.2f\n", name, result.requests, result.failures,
                result.requestsPerSecond(), result.p50Millis, result.p99Millis);
}

// Each client a guest of its own, signed in before the timed rounds.
std::vector<std::string> guestTokens(int port, int clients) {
    httplib::Client http(kHost, port);
    std::vector<std::string> tokens;
    for (int client = 0; client < clients; ++client) {
        const nlohmann::json body{{"name", "guest" + std::to_string(client + 1)}, {"secret", std::string(64, 'b')}};
        auto reply = http.Post("/auth/guest", body.dump(), "application/json");
        if (!reply || reply->status != 201) reply = http.Post("/auth/sign-in", body.dump(), "application/json");
        const bool signedIn = reply && (reply->status == 200 || reply->status == 201);
        tokens.push_back(signedIn ? nlohmann::json::parse(reply->body)["access_token"].get<std::string>() : "");
    }
    return tokens;
}

// The services' target: with `accounts`, each client a signed-in guest writing its own player node;
// without, nodes of a test folder with no token (a server without accounts).
LoadTarget servicesTarget(int port, int clients, bool accounts, std::vector<std::string>& tokens) {
    LoadTarget target{kHost, port, [](int c) { return "/db/load/c" + std::to_string(c) + ".json"; }, {}};
    if (!accounts) return target;
    tokens = guestTokens(port, clients);
    target.path = [](int c) { return "/db/Players/guest" + std::to_string(c + 1) + ".json"; };
    target.token = [&tokens](int c) { return tokens[c]; };
    return target;
}

int run(int servicesPort, int jsonServerPort, int clients, int rounds, std::size_t bytes) {
    std::vector<std::string> tokens;
    const LoadTarget services = servicesTarget(servicesPort, clients, true, tokens);
    const LoadTarget jsonServer{kHost, jsonServerPort, [](int c) { return "/records/c" + std::to_string(c); }, {}};
    std::printf("%d clients, %d timed rounds (after one untimed) of PUT then GET of a %zu-byte record each;\n"
                "each hatchery-services client is a signed-in guest writing its own player node\n\n",
                clients, rounds, bytes);
    std::printf("%-18s %10s %9s %12s %10s %10s\n", "server", "requests", "failures", "requests/s", "p50 ms", "p99 ms");
    const LoadResult ours = runLoad(services, clients, rounds, bytes);
    print("hatchery-services", ours);
    const LoadResult theirs = runLoad(jsonServer, clients, rounds, bytes);
    print("json-server", theirs);
    const double ratio = theirs.requestsPerSecond() > 0 ? ours.requestsPerSecond() / theirs.requestsPerSecond() : 0;
    std::printf("\nthroughput ratio hatchery-services / json-server: %.1fx (target at least 5x)\n", ratio);
    std::printf("hatchery-services p99: %.2f ms (target under 10 ms)\n", ours.p99Millis);
    return ours.failures == 0 ? 0 : 1;
}

int runServices(int port, int clients, int rounds, std::size_t bytes, bool accounts) {
    std::vector<std::string> tokens;
    const LoadTarget services = servicesTarget(port, clients, accounts, tokens);
    std::printf("%d clients, %d timed rounds of PUT then GET of a %zu-byte record each, %s\n\n", clients, rounds,
                bytes, accounts ? "each a signed-in guest writing its own player node" : "without tokens");
    std::printf("%-18s %10s %9s %12s %10s %10s\n", "server", "requests", "failures", "requests/s", "p50 ms", "p99 ms");
    const LoadResult result = runLoad(services, clients, rounds, bytes);
    print("hatchery-services", result);
    return result.failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace hatchery::bench

int main(int argc, char** argv) {
    using namespace hatchery::bench;
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "free-port" && argc == 2) {
        std::printf("%d\n", freePort());
        return 0;
    }
    if (command == "wait" && argc == 3) return waitForPort(std::stoi(argv[2])) ? 0 : 1;
    if (command == "json-server-db" && argc == 5) {
        writeJsonServerDb(argv[2], std::stoi(argv[3]), std::stoul(argv[4]));
        return 0;
    }
    if (command == "services" && argc == 7)
        return runServices(std::stoi(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]), std::stoul(argv[5]),
                           std::string(argv[6]) == "accounts");
    if (command == "run" && argc == 7)
        return run(std::stoi(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5]), std::stoul(argv[6]));
    std::fprintf(stderr,
                 "usage: bench_load free-port | wait PORT | json-server-db FILE CLIENTS BYTES |\n"
                 "       run SERVICES_PORT JSON_SERVER_PORT CLIENTS ROUNDS BYTES |\n"
                 "       services PORT CLIENTS ROUNDS BYTES open|accounts\n");
    return 2;
}
