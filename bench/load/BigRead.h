#pragma once
#include <string>

namespace hatchery::bench {

struct BigReadResult {
  double readSeconds = 0;
  double readMib = 0;
  bool readComplete = false;
  long writes = 0;
  long writeErrors = 0;
  double writeP99Millis = 0;
  double writeMaxMillis = 0;
  double rssBeforeMib = 0;
  double rssPeakMib = 0;
};

// Fills /db/big with `mib` records of about 1 MB, then reads /db/big.json whole while `writers`
// clients write small records without pause; the writes' times and the server's resident memory
// (process `pid`) are taken while the read runs. Every request carries `token` (a Developer's).
BigReadResult runBigRead(const std::string& host, int port, const std::string& token, int pid, int mib,
                         int writers);

struct ParentResult {
  double p50Millis = 0;
  double maxMillis = 0;
  long errors = 0;
};

// Stores a parent of `children` records in one write, then times `writes` writes of new records
// below it, with `token` (a Developer's).
ParentResult runGrowingParent(const std::string& host, int port, const std::string& token, int children,
                              int writes);

}  // namespace hatchery::bench
