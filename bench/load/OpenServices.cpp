// hatchery-services-open: hatchery-services behind the open gate, with no accounts, tokens or rules.
// The load benchmark's server for the runs that measure what the accounts cost; never one for players.
#include "Serve.h"

int main(int argc, char** argv) {
  using namespace hatchery::services;
  return runProgram(argc, argv, [](const Options& options) {
    OpenGate gate;
    return serve(options, gate);
  });
}
