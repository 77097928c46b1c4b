#pragma once
#include <boost/beast/http/message.hpp>
#include <optional>
#include <string>

#include "ServerLimits.h"

namespace hatchery::services {

struct Refusal {
  int status;
  std::string message;
};

// Checks how a request's body is framed, from its headers alone, before any of the body is read:
// exactly one plain Content-Length or a lone "chunked" Transfer-Encoding, never both; no coded
// body; a length within the limit; one valid Host. Anything else could be read two ways by two
// servers in a row (request smuggling) or hide a body far larger than the limit.
std::optional<Refusal> checkFraming(const boost::beast::http::request_header<>& header,
                                    const ServerLimits& limits);

}  // namespace hatchery::services
