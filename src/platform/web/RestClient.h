#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/web/Credentials.h"
#include "platform/web/HttpClient.h"
#include "platform/web/Record.h"

namespace hatchery {

// The condition of a conditional write or delete; the default is none.
struct Precondition {
  std::string ifMatch;    // the node must still have this ETag
  bool ifAbsent = false;  // the node must not exist ("If-None-Match: *"): exclusive creation

  static Precondition Matching(std::string etag) { return {std::move(etag), false}; }
  static Precondition Absent() { return {{}, true}; }
};

// What a request asked with its answer's status got. The body is empty unless the status is 2xx.
struct RestAnswer {
  long status = 0;  // 0 when no answer came (or the request was refused before it left)
  std::string body;
  std::string etag;  // the node's ETag, when the services sent one
  bool ok() const { return status >= 200 && status < 300; }
  bool preconditionFailed() const { return status == 412; }
};

// The JSON database client: paths are relative to the base address and end in ".json".
// Continuations run on the main thread from HttpClient::Pump(), in the order answers arrive,
// and capture nothing of this object, so requests outlive whoever issued them.
// A request that cannot be started returns 0 and none of its continuations run; a failed one
// calls only its failure continuation, if any. A request whose credentials are refused (401) is
// sent once more after the credentials are renewed; nothing else is repeated.
class RestClient {
 public:
  using RequestId = HttpClient::RequestId;
  using Failure = std::function<void()>;
  using Done = std::function<void(bool ok)>;
  using Answered = std::function<void(const RestAnswer&)>;

  static constexpr const char* kCredentialsHeader = "Authorization";

  explicit RestClient(std::string baseUrl = {}, HttpClient& http = HttpClient::Instance());
  static RestClient& Instance();

  void SetBaseUrl(std::string baseUrl) { baseUrl_ = std::move(baseUrl); }
  const std::string& BaseUrl() const { return baseUrl_; }
  // A fixed value of the credentials header; empty until the sign-in layer hands one out.
  void SetCredentials(std::string headerValue) { credentials_ = std::move(headerValue); }
  // The session whose credentials every request carries and which renews them after a 401; it
  // replaces the fixed value. Null goes back to the fixed value.
  void SetCredentialSource(std::shared_ptr<Credentials> source) { source_ = std::move(source); }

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

  // The node's text with its ETag and the answer's status, for a read-modify-write.
  RequestId GetTagged(std::string_view path, Answered answered);
  // Conditional forms: a failed condition answers 412 (`preconditionFailed()`), and nothing changes.
  template <class Record>
  RequestId PutIf(std::string_view path, const Record& record, const Precondition& condition,
                  Answered answered) {
    return PutTextIf(path, WriteRecord(record), condition, std::move(answered));
  }
  RequestId PutTextIf(std::string_view path, const std::string& json, const Precondition& condition,
                      Answered answered);
  RequestId DeleteIf(std::string_view path, const Precondition& condition, Answered answered);

 private:
  struct Outgoing;
  RequestId Send(const char* method, std::string_view path, const std::string* body, HttpHeaders extra,
                 HttpClient::Callback done);
  static RequestId Launch(HttpClient& http, std::shared_ptr<const Outgoing> request,
                          std::weak_ptr<Credentials> source, std::string fixedCredentials, bool mayRenew);
  bool Refuses(const char* method, std::string_view path) const;
  static void LogUnreadable(const std::string& path, const std::string& problem);

  HttpClient& http_;
  std::string baseUrl_;
  std::string credentials_;
  std::shared_ptr<Credentials> source_;
};

}  // namespace hatchery
