#include "Serve.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HttpServer.h"
#include "PgPool.h"
#include "PostgresStore.h"
#include "Provisioning.h"
#include "RequestLog.h"
#include "Routes.h"
#include "SeedText.h"
#include "SqliteConnection.h"
#include "SqliteStore.h"
#include "StopSignals.h"

namespace hatchery::services {

int serve(const Options& options, Gate& gate, PgPool* pool) {
  blockStopSignals();
  RequestLog log(options.log);
  std::optional<PgPool> ownPool;
  if (!options.postgres.empty() && !pool) pool = &ownPool.emplace(options.postgres, options.poolSize);
  // Before the store: the store's writer answers requests through the server until it stops.
  HttpServer server(options.limits, log);
  std::unique_ptr<Store> store;
  std::string data;
  if (pool) {
    store = std::make_unique<PostgresStore>(*pool);
    data = "PostgreSQL " + pool->acquire()->description();
  } else {
    std::filesystem::create_directories(options.dataFolder);
    store = std::make_unique<SqliteStore>(options.dataFolder, options.store);
    data = options.dataFolder.string();
  }
  for (const auto& name : provisionDefaults(*store, seedText())) log.note("provisioned " + name + ".json");

  // The threads that wait on PostgreSQL get a connection each.
  Routes routes(*store, gate, log, options.gameVersion, pool ? pool->most() : 0);
  const int port = server.bind(options.host, options.port, options.reusePort);

  std::atomic<bool> finished = false;
  StopSignals signals([&] {
    server.stop();
    return finished.load();
  });
  const std::string listening = "hatchery-services listening on http://" + options.host + ":" +
                                std::to_string(port) + "/ (data in " + data + ")";
  log.note(listening);
  // Whoever started the program learns the address there, wherever the log goes.
  if (!options.log.file.empty()) std::printf("%s\n", listening.c_str()), std::fflush(stdout);
  server.run(routes);
  finished = true;
  log.note("stopped");
  return 0;
}

int runProgram(int argc, char** argv, const std::function<int(const Options&)>& run) {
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
    configureSqlite();  // before the account store or the store opens a database
    return run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "hatchery-services: %s\n", error.what());
    return 1;
  }
}

}  // namespace hatchery::services
