#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace hatchery::services {

// The text of a read kept for sending after its database connection has gone back, so that no
// connection waits on a client that takes a reply slowly: in memory up to a limit, past it in a
// temporary file of its own that nothing else can open and that goes with the object.
class ReadSpool {
 public:
  ReadSpool() = default;
  ~ReadSpool();
  ReadSpool(const ReadSpool&) = delete;
  ReadSpool& operator=(const ReadSpool&) = delete;

  // Throws StoreError when the temporary file cannot be written.
  void append(std::string_view text);
  // Appends the next piece of what was kept; false when all of it was given (appending nothing).
  bool next(std::string& out);

 private:
  void spill();

  std::string memory_;
  std::size_t given_ = 0;  // of memory_, or of the file once there is one
  int file_ = -1;
  std::size_t fileBytes_ = 0;
};

}  // namespace hatchery::services
