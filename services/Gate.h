#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "NodePath.h"

namespace hatchery::services {

// The seam between the HTTP layer and the accounts layer: the HTTP layer knows framing, the store
// and statuses; the gate knows who is asking and what they may do. Nothing of the transport
// crosses it.

enum class Access { Read, Write, Delete };

// A request outside the database (sign-in and the like), as the gate sees it.
struct PlainRequest {
  std::string_view method;         // "GET", "POST", ...
  std::string_view path;           // the target without its query
  std::string_view authorization;  // the Authorization header's value, empty when absent
  std::string_view body;
};

struct PlainResponse {
  int status = 200;
  std::string body;  // JSON text
};

// The gate's answer for one database request.
struct Admission {
  int refusal = 0;  // 0 admits; 401 or 403 refuses, answered as {"error": message}
  std::string message;
  // Reads only: when set and true for a key's full path from the root, that value is served as "".
  std::function<bool(const NodePath& keyPath)> hides;
  // Called once the admitted write or delete is committed; `storedText` is "null" for a delete.
  std::function<void(const NodePath& path, std::string_view storedText)> afterCommit;
};

class Gate {
 public:
  virtual ~Gate() = default;
  // Decides one database request; `authorization` is the Authorization header's value.
  virtual Admission admit(Access access, const NodePath& path, std::string_view authorization) const = 0;
  // Serves the gate's own routes; nullopt when the path is none of them.
  virtual std::optional<PlainResponse> handle(const PlainRequest& request) = 0;
};

// Admits every request and serves no routes of its own: the load benchmark's server without accounts.
class OpenGate final : public Gate {
 public:
  Admission admit(Access, const NodePath&, std::string_view) const override { return {}; }
  std::optional<PlainResponse> handle(const PlainRequest&) override { return std::nullopt; }
};

}  // namespace hatchery::services
