/*
 * Runs HTTP requests without blocking, on one libcurl multi handle. Start prepares a transfer and
 * files it in transfers_ under its id; the bytes move only while Pump is being called. Pump
 * advances all transfers and hands the completed ones to Finish, which builds the response and
 * runs the callback inside that same Pump call. transfers_ and the id counter have no lock, so
 * calls on one client must come from one thread.
 */
#include "platform/web/HttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string_view>

#include "platform/engine/Log.h"

namespace hatchery {

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

// curl_global_init has to run before any handle is made; call_once keeps that to one run however
// many clients are constructed.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl delivers a body in pieces, hence the append. Returning less than the size offered would
// make it abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// Keeps the value of the ETag header line, if this is one.
std::size_t KeepEtag(char* data, std::size_t size, std::size_t count, void* target) {
  // The data is not null-terminated, so its length comes from size * count.
  const std::string_view line(data, size * count);
  constexpr std::string_view name = "etag:";
  if (line.size() > name.size()) {
    bool matches = true;
    for (std::size_t i = 0; i < name.size(); ++i)
      matches = matches && std::tolower(static_cast<unsigned char>(line[i])) == name[i];
    if (matches) {
      // Drops the blanks and the line end but keeps the quotes: `ETag: "a1"` followed by CRLF is
      // stored as `"a1"`.
      std::string_view value = line.substr(name.size());
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
      while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.remove_suffix(1);
      *static_cast<std::string*>(target) = std::string(value);
    }
  }
  return size * count;
}

HttpHeaders WithJsonBody(HttpHeaders headers) {
  headers.push_back("Content-Type: application/json");
  headers.push_back("Expect:");  // no 100-continue round trip before the body
  return headers;
}

// Query strings can carry keys; the log gets the address without them.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

// Owns the curl handle, the header list and the buffers libcurl writes to. Those buffers are
// registered by address, so a transfer stays at one heap address, and it must be removed from the
// multi handle before it is destroyed.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string method;
  std::string url;
  std::string received;
  std::string etag;
  Callback done;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
  }
};

HttpClient::HttpClient(HttpLimits limits) : limits_(limits) {
  InitCurlOnce();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Easy handles have to leave the multi handle before that is cleaned up.
  CancelAll();
  curl_multi_cleanup(Multi(multi_));
}

HttpClient& HttpClient::Instance() {
  // Never destroyed: the engine and its components may still start or drop requests while the
  // process's statics are torn down, in whatever order that happens.
  static HttpClient* instance = new HttpClient();
  return *instance;
}

HttpClient::RequestId HttpClient::Get(const std::string& url, const HttpHeaders& headers, Callback done) {
  return Start("GET", url, nullptr, headers, std::move(done));
}

HttpClient::RequestId HttpClient::Put(const std::string& url, const std::string& jsonBody,
                                      const HttpHeaders& headers, Callback done) {
  return Start("PUT", url, &jsonBody, WithJsonBody(headers), std::move(done));
}

HttpClient::RequestId HttpClient::Post(const std::string& url, const std::string& jsonBody,
                                       const HttpHeaders& headers, Callback done) {
  return Start("POST", url, &jsonBody, WithJsonBody(headers), std::move(done));
}

HttpClient::RequestId HttpClient::Delete(const std::string& url, const HttpHeaders& headers, Callback done) {
  return Start("DELETE", url, nullptr, headers, std::move(done));
}

// Returns 0 when the request could not be set up; `done` is then never called, and the unique_ptr
// frees whatever was already made.
HttpClient::RequestId HttpClient::Start(const char* method, const std::string& url, const std::string* body,
                                        const HttpHeaders& headers, Callback done) {
  if (multi_ == nullptr) return 0;
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr) return 0;
  transfer->method = method;
  transfer->url = url;
  transfer->done = std::move(done);
  for (const std::string& line : headers) {
    // A failed append returns null and leaves the old list intact, so transfer->headers is
    // replaced only after the check and the destructor can still free it.
    curl_slist* grown = curl_slist_append(transfer->headers, line.c_str());
    if (grown == nullptr) return 0;
    transfer->headers = grown;
  }

  const RequestId id = nextId_++;
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.total.count()));
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->received);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &KeepEtag);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->etag);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  // Tags the handle with the id rather than a pointer, so Pump can report a transfer that is gone
  // by the time Finish looks for it.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<std::uintptr_t>(id)));
  if (body != nullptr) {
    // Setting post fields makes libcurl send a POST; the custom method keeps a PUT a PUT.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method);
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once. The
    // caller's body may therefore go away as soon as Start returns.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->c_str());
  } else if (transfer->method != "GET") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method);
  }

  if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) return 0;
  transfers_.emplace(id, std::move(transfer));
  return id;
}

// Drops the request without running its callback. False means the id is unknown or already
// finished, which includes a callback cancelling its own request.
bool HttpClient::Cancel(RequestId id) {
  auto found = transfers_.find(id);
  if (found == transfers_.end()) return false;
  curl_multi_remove_handle(Multi(multi_), found->second->easy);
  transfers_.erase(found);
  return true;
}

void HttpClient::CancelAll() {
  for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
  transfers_.clear();
}

void HttpClient::Pump() {
  if (pumping_ || transfers_.empty()) return;  // a callback that pumps again must not recurse
  pumping_ = true;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);

  std::vector<std::pair<RequestId, CURLcode>> finished;
  int queued = 0;
  // Only ids and results are collected here, because a message is no longer valid once its handle
  // is removed, as Finish does.
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* tag = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &tag);
    finished.emplace_back(static_cast<RequestId>(reinterpret_cast<std::uintptr_t>(tag)),
                          message->data.result);
  }
  // Callbacks may start or cancel requests, including ones in this batch.
  for (const auto& [id, result] : finished) Finish(id, result);
  pumping_ = false;
}

void HttpClient::Finish(RequestId id, int curlResult) {
  auto found = transfers_.find(id);
  // An earlier callback in the batch may have cancelled this one: if 4 and 5 finish together and
  // 4's callback cancels 5, Finish(5) ends here.
  if (found == transfers_.end()) return;
  // Taken out of the map before the callback runs, so the callback can start or cancel requests
  // without destroying the transfer in use.
  std::unique_ptr<Transfer> transfer = std::move(found->second);
  transfers_.erase(found);
  curl_multi_remove_handle(Multi(multi_), transfer->easy);

  HttpResponse response;
  curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
  // libcurl reports CURLE_OK for an HTTP error status too, so both are checked: 204 is ok, while
  // 304 and 404 are not. The etag is passed on either way, the body only on success.
  response.ok = curlResult == CURLE_OK && response.status >= 200 && response.status < 300;
  response.etag = std::move(transfer->etag);
  if (response.ok) {
    response.body = std::move(transfer->received);
  } else {
    // Prefers libcurl's detailed message, then its general text for the code; a completed exchange
    // with a bad status gives "HTTP status 404".
    const std::string reason =
        curlResult != CURLE_OK ? (transfer->error[0] != '\0'
                                      ? std::string(transfer->error)
                                      : std::string(curl_easy_strerror(static_cast<CURLcode>(curlResult))))
                               : "HTTP status " + std::to_string(response.status);
    Log::Warning("HTTP " + transfer->method + " " + WithoutQuery(transfer->url) + " failed: " + reason);
  }
  if (!transfer->done) return;
  // An exception stops here, so the rest of the batch still finishes and Pump gets to reset
  // pumping_; otherwise later pumps would return at once.
  try {
    transfer->done(response);
  } catch (const std::exception& error) {
    Log::Error(std::string("Request callback failed: ") + error.what());
  } catch (...) {
    Log::Error("Request callback failed");
  }
}

}  // namespace hatchery
