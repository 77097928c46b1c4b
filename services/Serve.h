#pragma once
#include <functional>

#include "Gate.h"
#include "Options.h"

namespace hatchery::services {

class PgPool;

// Serves the store, provisioned with the defaults, behind `gate`, until a stop signal; returns the
// exit status. The store is the options' data folder, or with --postgres the database of `pool`
// (made from the options when not given).
int serve(const Options& options, Gate& gate, PgPool* pool = nullptr);

// The program's command line: parses it, answers --help and bad options, and runs `run` with the
// options, turning what it throws into a message and exit status 1.
int runProgram(int argc, char** argv, const std::function<int(const Options&)>& run);

}  // namespace hatchery::services
