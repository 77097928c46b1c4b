// hatchery-services: the local JSON database, time script and version script for the game.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "Gate.h"
#include "HttpServer.h"
#include "Options.h"
#include "Provisioning.h"
#include "RequestLog.h"
#include "Routes.h"
#include "SeedText.h"
#include "SqliteStore.h"
#include "StopSignals.h"

namespace hatchery::services {
namespace {

int serve(const Options& options) {
  blockStopSignals();
  RequestLog log(options.log);
  // Before the store: the store's writer answers requests through the server until it stops.
  HttpServer server(options.limits, log);
  std::filesystem::create_directories(options.dataFolder);
  SqliteStore store(options.dataFolder, options.store);
  for (const auto& name : provisionDefaults(store, seedText())) log.note("provisioned " + name + ".json");

  OpenGate gate;
  Routes routes(store, gate, log, options.gameVersion);
  const int port = server.bind(options.host, options.port);

  std::atomic<bool> finished = false;
  StopSignals signals([&] {
    server.stop();
    return finished.load();
  });
  const std::string listening = "hatchery-services listening on http://" + options.host + ":" +
                                std::to_string(port) + "/ (data in " + options.dataFolder.string() + ")";
  log.note(listening);
  // Whoever started the program learns the address there, wherever the log goes.
  if (!options.log.file.empty()) std::printf("%s\n", listening.c_str()), std::fflush(stdout);
  server.run(routes);
  finished = true;
  log.note("stopped");
  return 0;
}

}  // namespace
}  // namespace hatchery::services

int main(int argc, char** argv) {
  using namespace hatchery::services;
  Options options;
  try {
    options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "hatchery-services: %s\n%s", error.what(), usageText().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }
  try {
    return serve(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "hatchery-services: %s\n", error.what());
    return 1;
  }
}
