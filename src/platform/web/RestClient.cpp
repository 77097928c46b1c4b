#include "platform/web/RestClient.h"

#include "platform/engine/Log.h"

namespace hatchery {

namespace {

// An empty or dot segment would address a parent node: "Players/.json" is every player.
bool HasEmptyOrDotSegment(std::string_view path) {
  std::size_t start = 0;
  while (true) {
    const std::size_t end = path.find('/', start);
    std::string_view segment = path.substr(start, end == std::string_view::npos ? end : end - start);
    if (end == std::string_view::npos && segment.size() >= 5 &&
        segment.substr(segment.size() - 5) == ".json") {
      segment.remove_suffix(5);
    }
    if (segment.empty() || segment == "." || segment == "..") return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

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

RestClient::RestClient(std::string baseUrl, HttpClient& http) : http_(http), baseUrl_(std::move(baseUrl)) {}

RestClient& RestClient::Instance() {
  static RestClient* instance = new RestClient();  // never destroyed, like the HTTP client
  return *instance;
}

HttpHeaders RestClient::Headers() const {
  // "Name;" is how libcurl sends a header with an empty value rather than dropping it.
  return {credentials_.empty() ? std::string(kCredentialsHeader) + ";"
                               : std::string(kCredentialsHeader) + ": " + credentials_};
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
  if (Refuses("GET", path)) return 0;
  return http_.Get(Url(path), Headers(),
                   Reply(
                       [onBody = std::move(onBody)](const HttpResponse& response) {
                         if (onBody) onBody(response.body);
                       },
                       std::move(onFailure)));
}

RestClient::RequestId RestClient::PutText(std::string_view path, const std::string& json, Done done) {
  if (Refuses("PUT", path)) return 0;
  return http_.Put(Url(path), json, Headers(), [done = std::move(done)](const HttpResponse& response) {
    if (done) done(response.ok);
  });
}

RestClient::RequestId RestClient::Delete(std::string_view path, Done done) {
  if (Refuses("DELETE", path)) return 0;
  return http_.Delete(Url(path), Headers(), [done = std::move(done)](const HttpResponse& response) {
    if (done) done(response.ok);
  });
}

}  // namespace hatchery
