/*
 * Sends database requests through HttpClient and turns the answers into the kind of continuation
 * each caller asked for. The public methods wrap their continuation and pass it to Send, which
 * checks the path and packs the request into a shared Outgoing. Launch adds the credentials and
 * starts it, and on a 401 asks the credential source for a renewal and launches the same Outgoing
 * once more. The callbacks hold the request by shared pointer and the source weakly, and none of
 * them refers to the RestClient.
 */
#include "platform/web/RestClient.h"

#include <memory>
#include <optional>

#include "platform/engine/Log.h"

namespace hatchery {

namespace {

// An empty or dot segment would address a parent node: "Players/.json" is every player.
bool HasEmptyOrDotSegment(std::string_view path) {
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find('/', start);
    std::string_view segment = path.substr(start, end == std::string_view::npos ? end : end - start);
    // Only the last segment can carry the suffix. "Players/.json" splits into "Players" and
    // ".json", and the second is empty once the suffix is gone, so the path is refused;
    // "Players/a.json" leaves "a" and passes.
    if (end == std::string_view::npos && segment.size() >= 5 &&
        segment.substr(segment.size() - 5) == ".json") {
      segment.remove_suffix(5);
    }
    if (segment.empty() || segment == "." || segment == "..") return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

// `onFailure` may be empty, but `onOk` is called unchecked, so it has to hold a function.
HttpClient::Callback Reply(std::function<void(const HttpResponse&)> onOk, RestClient::Failure onFailure) {
  return [onOk = std::move(onOk), onFailure = std::move(onFailure)](const HttpResponse& response) {
    if (response.ok) {
      onOk(response);
    } else if (onFailure) {
      onFailure();
    }
  };
}

}  // namespace

// One request as it goes out, kept whole so that it can be sent again after a renewal.
struct RestClient::Outgoing {
  std::string method;
  std::string url;
  std::optional<std::string> body;
  HttpHeaders extra;
  HttpClient::Callback done;
};

RestClient::RestClient(std::string baseUrl, HttpClient& http) : http_(http), baseUrl_(std::move(baseUrl)) {}

RestClient& RestClient::Instance() {
  static RestClient* instance = new RestClient();  // never destroyed, like the HTTP client
  return *instance;
}

namespace {

// "Name;" is how libcurl sends a header with an empty value rather than dropping it.
std::string CredentialsLine(const std::string& value) {
  return value.empty() ? std::string(RestClient::kCredentialsHeader) + ";"
                       : std::string(RestClient::kCredentialsHeader) + ": " + value;
}

// A default Precondition gives no lines, which makes the request unconditional.
HttpHeaders ConditionLines(const Precondition& condition) {
  HttpHeaders lines;
  if (!condition.ifMatch.empty()) lines.push_back("If-Match: " + condition.ifMatch);
  if (condition.ifAbsent) lines.push_back("If-None-Match: *");
  return lines;
}

// Passes on every outcome, whatever the status, so that the caller can tell a 412 from a missing
// answer, which has status 0.
HttpClient::Callback Answering(RestClient::Answered answered) {
  return [answered = std::move(answered)](const HttpResponse& response) {
    if (answered) answered(RestAnswer{response.status, response.body, response.etag});
  };
}

}  // namespace

HttpHeaders RestClient::Headers() const {
  return {CredentialsLine(source_ ? source_->HeaderValue() : credentials_)};
}

RestClient::RequestId RestClient::Send(const char* method, std::string_view path, const std::string* body,
                                       HttpHeaders extra, HttpClient::Callback done) {
  // The check comes before anything is built, so a refused path returns 0 and `done` never runs.
  if (Refuses(method, path)) return 0;
  // The body is copied because the pointer is the caller's, while a second sending may happen long
  // after this call has returned.
  auto request = std::make_shared<Outgoing>(Outgoing{method, Url(path),
                                                     body ? std::optional<std::string>(*body) : std::nullopt,
                                                     std::move(extra), std::move(done)});
  return Launch(http_, std::move(request), source_, credentials_, source_ != nullptr);
}

// Static, so that a request can be sent again even after its RestClient is gone. `http` is
// captured by reference and has to outlive a pending renewal.
RestClient::RequestId RestClient::Launch(HttpClient& http, std::shared_ptr<const Outgoing> request,
                                         std::weak_ptr<Credentials> source, std::string fixedCredentials,
                                         bool mayRenew) {
  // The header value is read at each launch rather than stored in Outgoing, so the second sending
  // carries the renewed credentials. If the source no longer exists, the fixed value is used.
  const std::shared_ptr<Credentials> live = source.lock();
  HttpHeaders headers{CredentialsLine(live ? live->HeaderValue() : fixedCredentials)};
  headers.insert(headers.end(), request->extra.begin(), request->extra.end());
  HttpClient::Callback answered = [&http, request, source, fixedCredentials,
                                   mayRenew](const HttpResponse& response) {
    const std::shared_ptr<Credentials> renewer = source.lock();
    if (response.status != 401 || !mayRenew || !renewer) {
      if (request->done) request->done(response);
      return;
    }
    // The resend passes false for `mayRenew`, so a second 401 goes to `done` instead of starting
    // another renewal. When the renewal fails or the resend cannot be started, `done` gets the
    // first 401 answer, so the request still ends with one call.
    renewer->Renew([&http, request, source, fixedCredentials, response](bool renewed) {
      if (renewed && Launch(http, request, source, fixedCredentials, false) != 0) return;
      if (request->done) request->done(response);
    });
  };
  if (request->method == "GET") return http.Get(request->url, headers, std::move(answered));
  if (request->method == "DELETE") return http.Delete(request->url, headers, std::move(answered));
  // Any method other than GET and DELETE goes out as a PUT, so a new method needs its own branch
  // here.
  return http.Put(request->url, request->body.value_or(""), headers, std::move(answered));
}

bool RestClient::Refuses(const char* method, std::string_view path) const {
  if (!HasEmptyOrDotSegment(path)) return false;
  Log::Warning(std::string("REST ") + method + " refused: empty or dot segment in " + std::string(path));
  return true;
}

void RestClient::LogUnreadable(const std::string& path, const std::string& problem) {
  Log::Warning("REST GET " + path + ": unreadable record: " + problem);
}

RestClient::RequestId RestClient::GetText(std::string_view path,
                                          std::function<void(const std::string&)> onBody, Failure onFailure) {
  // Reply splits the outcome: a 2xx body goes to `onBody`, everything else to `onFailure`.
  return Send("GET", path, nullptr, {},
              Reply(
                  [onBody = std::move(onBody)](const HttpResponse& response) {
                    if (onBody) onBody(response.body);
                  },
                  std::move(onFailure)));
}

RestClient::RequestId RestClient::PutText(std::string_view path, const std::string& json, Done done) {
  return Send("PUT", path, &json, {}, [done = std::move(done)](const HttpResponse& response) {
    if (done) done(response.ok);
  });
}

RestClient::RequestId RestClient::Delete(std::string_view path, Done done) {
  return Send("DELETE", path, nullptr, {}, [done = std::move(done)](const HttpResponse& response) {
    if (done) done(response.ok);
  });
}

RestClient::RequestId RestClient::GetTagged(std::string_view path, Answered answered) {
  return Send("GET", path, nullptr, {}, Answering(std::move(answered)));
}

RestClient::RequestId RestClient::PutTextIf(std::string_view path, const std::string& json,
                                            const Precondition& condition, Answered answered) {
  // The condition travels in Outgoing's extra headers, so a resend after a renewal is bound by it
  // too.
  return Send("PUT", path, &json, ConditionLines(condition), Answering(std::move(answered)));
}

RestClient::RequestId RestClient::DeleteIf(std::string_view path, const Precondition& condition,
                                           Answered answered) {
  return Send("DELETE", path, nullptr, ConditionLines(condition), Answering(std::move(answered)));
}

}  // namespace hatchery
