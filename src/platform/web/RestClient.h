#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/web/HttpClient.h"
#include "platform/web/Record.h"

namespace hatchery {

// The JSON database client: paths are relative to the base address and end in ".json".
// Continuations run on the main thread from HttpClient::Pump(), in the order answers arrive,
// and capture nothing of this object, so requests outlive whoever issued them.
// A request that cannot be started returns 0 and none of its continuations run; a failed one
// calls only its failure continuation, if any.
class RestClient {
 public:
  using RequestId = HttpClient::RequestId;
  using Failure = std::function<void()>;
  using Done = std::function<void(bool ok)>;

  static constexpr const char* kCredentialsHeader = "Authorization";

  explicit RestClient(std::string baseUrl = {}, HttpClient& http = HttpClient::Instance());
  static RestClient& Instance();

  void SetBaseUrl(std::string baseUrl) { baseUrl_ = std::move(baseUrl); }
  const std::string& BaseUrl() const { return baseUrl_; }
  // The value of the credentials header the sign-in layer hands out; empty until then.
  void SetCredentials(std::string headerValue) { credentials_ = std::move(headerValue); }

  std::string Url(std::string_view path) const { return baseUrl_ + std::string(path); }
  HttpHeaders Headers() const;  // what every request carries, for plain GETs of database nodes

  // The JSON text null gives the continuation no record, and so does an unreadable body.
  template <class Record>
  RequestId Get(std::string_view path, std::function<void(std::optional<Record>)> onReply,
                Failure onFailure = {}) {
    return GetText(
        path,
        [onReply = std::move(onReply), where = std::string(path)](const std::string& body) {
          std::string problem;
          std::optional<Record> record = ReadRecord<Record>(body, &problem);
          if (!problem.empty()) LogUnreadable(where, problem);
          if (onReply) onReply(std::move(record));
        },
        std::move(onFailure));
  }

  RequestId GetText(std::string_view path, std::function<void(const std::string&)> onBody,
                    Failure onFailure = {});

  // The body is written now, so later changes of the state do not reach this request.
  template <class Record>
  RequestId Put(std::string_view path, const Record& record, Done done = {}) {
    return PutText(path, WriteRecord(record), std::move(done));
  }
  RequestId PutText(std::string_view path, const std::string& json, Done done = {});

  RequestId Delete(std::string_view path, Done done = {});

 private:
  bool Refuses(const char* method, std::string_view path) const;
  static void LogUnreadable(const std::string& path, const std::string& problem);

  HttpClient& http_;
  std::string baseUrl_;
  std::string credentials_;
};

}  // namespace hatchery
