/*
 * Turns the command line into an Options value and holds the help text that describes it. An
 * optional operator command is read first, then options in any order, with numeric values passing
 * through range-checking helpers that name the option in their error. Defaults that depend on the
 * environment or on several options together are settled after the last argument. Bad input leaves
 * as std::invalid_argument.
 */
#include "Options.h"

#include <cstdlib>
#include <stdexcept>

namespace hatchery::services {
namespace {

// Tries XDG_DATA_HOME, then HOME; a variable that is set but empty counts as unset. The last
// resort is a relative path, so it depends on the directory the program is started from.
std::filesystem::path defaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::filesystem::path(data) / "hatchery-services";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/hatchery-services";
  return "hatchery-services-data";
}

// Parses a whole number and requires it to lie from min to max, both included. The caller picks a
// max that fits the field it assigns to, which is what makes its casts to int lossless.
unsigned long long number(const std::string& option, const std::string& text, unsigned long long max,
                          unsigned long long min = 0) {
  // Counts the characters stoull consumed. It stops quietly at the first non-digit, so "80x" gives
  // 80 with used = 2, and the comparison with the length of 3 rejects it.
  size_t used = 0;
  unsigned long long value = 0;
  try {
    value = std::stoull(text, &used);
  } catch (const std::exception&) {
    // Text without digits or a number too large for the type ends up here, and zero cannot match
    // the length of a non-empty text.
    used = 0;
  }
  // An empty text has length zero and would match, hence its own test. The minus sign needs one
  // too, because stoull accepts "-1" and wraps it to a huge value.
  if (used != text.size() || text.empty() || text[0] == '-' || value > max || value < min)
    throw std::invalid_argument(option + " needs a number from " + std::to_string(min) + " to " +
                                std::to_string(max));
  return value;
}

// Like number(), but accepts fractions and returns milliseconds.
std::chrono::milliseconds seconds(const std::string& option, const std::string& text) {
  std::size_t used = 0;
  double value = -1;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // Written as !(value > 0) so that "nan", which stod accepts, is refused as well: every
  // comparison with NaN is false. Infinity fails the upper limit.
  if (used != text.size() || text.empty() || !(value > 0) || value > 86400)
    throw std::invalid_argument(option + " needs a number of seconds above 0, at most 86400");
  // Adding a half before the cast rounds to the nearest millisecond: 2.5 gives 2500.5, cut to
  // 2500, and 0.0016 gives 2.1, cut to 2.
  return std::chrono::milliseconds(static_cast<long long>(value * 1000 + 0.5));
}

}  // namespace

// The defaults below are typed by hand, so a changed default in Options or its nested settings has
// to be changed here too. HATCHERY_VERSION is joined to the neighbouring literals and must
// therefore be a string literal itself.
std::string usageText() {
  return "Usage: hatchery-services [options]\n"
         "       hatchery-services grant-developer NAME [--data FOLDER]\n"
         "       hatchery-services revoke-developer NAME [--data FOLDER]\n"
         "Serves the game's JSON database under /db/, sign-in under /auth/, the time script at /time\n"
         "and the version script at /GameVersion.php. The two commands give or take the Developer\n"
         "role of an account in the data folder's account store.\n"
         "\n"
         "  --host ADDRESS        address to listen on (default 127.0.0.1)\n"
         "  --port N              port to listen on; 0 picks a free one (default 8765)\n"
         "  --data FOLDER         folder of the database file (default $XDG_DATA_HOME/hatchery-services)\n"
         "  --postgres CONNECTION keep the database and the accounts in PostgreSQL instead: a libpq\n"
         "                        connection string or URI (keep its password in a password file);\n"
         "                        several instances may share the database\n"
         "  --pool N              connections to PostgreSQL for reads and sign-in (default 8)\n"
         "  --reuse-port          share the port with other instances on this machine (needs --postgres)\n"
         "  --game-version TEXT   newest game version, the version script's reply (default " HATCHERY_VERSION
         ")\n"
         "  --max-body BYTES      largest accepted request body (default 1048576)\n"
         "  --threads N           threads serving connections (default: one per core)\n"
         "  --max-connections N   open connections at most; more are refused with 503 (default: as\n"
         "                        many as the open-file limit allows)\n"
         "  --header-timeout S    seconds from a request's first byte to the end of its headers (default 5)\n"
         "  --read-timeout S      seconds to wait for the next piece of a body, or for the client to\n"
         "                        take the next piece of a reply (default 10)\n"
         "  --idle-timeout S      seconds a kept-open connection may wait for its next request (default 75)\n"
         "  --cache-mib N         memory for the database's cache, whatever the data size (default 64)\n"
         "  --disk-reserve-mib N  disk space held back so that deletes still work on a full disk (default "
         "16)\n"
         "  --log-file FILE       write the log to FILE instead of standard output\n"
         "  --log-max-kib N       rotate the log file once it reaches N KiB (default 65536)\n"
         "  --log-keep N          rotated log files kept, FILE.1 the newest (default 3)\n"
         "  --access-seconds N    lifetime of an access token (default 900)\n"
         "  --refresh-seconds N   lifetime of a refresh token, counted again from each use (default "
         "2592000)\n"
         "  --help                show this text\n";
}

// Expects the arguments without the program's name, since index 0 may already be a command or an
// option. When an option is repeated, the last value wins.
Options parseOptions(const std::vector<std::string>& arguments) {
  Options options;
  options.gameVersion = HATCHERY_VERSION;
  size_t first = 0;
  // A command is recognised only as the first argument; further on, the same word would be treated
  // as an option and refused.
  if (!arguments.empty() && (arguments[0] == "grant-developer" || arguments[0] == "revoke-developer")) {
    // A leading dash means the name was left out, as in "grant-developer --data X", where "--data"
    // would otherwise become the account.
    if (arguments.size() < 2 || arguments[1].starts_with("-"))
      throw std::invalid_argument(arguments[0] + " needs the account's name");
    options.command = arguments[0];
    options.accountName = arguments[1];
    // Options such as --data may still follow the name, so parsing continues behind it.
    first = 2;
  }
  for (size_t i = first; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--help" || option == "-h") {
      // Parsing goes on, so a bad option after --help still throws.
      options.help = true;
      continue;
    }
    if (option == "--reuse-port") {
      options.reusePort = true;
      continue;
    }
    // Every option that takes no value has been handled above, so from here on a following
    // argument is required. An unknown option at the very end also stops here, which is why the
    // message names both causes.
    if (i + 1 >= arguments.size()) throw std::invalid_argument("unknown option or missing value: " + option);
    // Steps over the value so that the loop does not read it as the next option.
    const std::string& value = arguments[++i];
    ServerLimits& limits = options.limits;
    // Sizes given in MiB or KiB are shifted into bytes after the range check: a cache of 64
    // becomes 64 << 20 = 67108864. The largest inputs, 1 << 20 MiB and 1 << 30 KiB, both come to
    // 2^40 bytes, far from overflowing 64 bits.
    if (option == "--host")
      options.host = value;
    else if (option == "--port")
      options.port = static_cast<int>(number(option, value, 65535));
    else if (option == "--data")
      options.dataFolder = value;
    else if (option == "--postgres")
      options.postgres = value;
    else if (option == "--pool")
      options.poolSize = number(option, value, 1000, 1);
    else if (option == "--game-version")
      options.gameVersion = value;
    else if (option == "--max-body")
      limits.maxBodyBytes = number(option, value, 1ULL << 32);
    else if (option == "--threads")
      limits.threads = number(option, value, 4096, 1);
    else if (option == "--max-connections")
      limits.maxConnections = number(option, value, 1000000, 1);
    else if (option == "--header-timeout")
      limits.headerTimeout = seconds(option, value);
    else if (option == "--read-timeout")
      limits.readTimeout = seconds(option, value);
    else if (option == "--idle-timeout")
      limits.idleTimeout = seconds(option, value);
    else if (option == "--cache-mib")
      options.store.cacheBytes = number(option, value, 1 << 20, 1) << 20;
    else if (option == "--log-file")
      options.log.file = value;
    else if (option == "--log-max-kib")
      options.log.maxFileBytes = number(option, value, 1 << 30, 1) << 10;
    else if (option == "--log-keep")
      options.log.keptFiles = number(option, value, 1000);
    else if (option == "--disk-reserve-mib")
      options.store.reserveBytes = number(option, value, 1 << 20) << 20;
    else if (option == "--access-seconds")
      options.accessSeconds = static_cast<int>(number(option, value, 86400, 1));
    else if (option == "--refresh-seconds")
      options.refreshSeconds = static_cast<int>(number(option, value, 366 * 86400, 1));
    else
      throw std::invalid_argument("unknown option: " + option);
  }
  // Done after the loop so that --data takes precedence; an empty value for it also selects the
  // default.
  if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();
  // Checked last because the two options may come in either order.
  if (options.postgres.empty() && options.reusePort)
    throw std::invalid_argument(
        "--reuse-port needs --postgres: instances that share a port share one database");
  return options;
}

}  // namespace hatchery::services
