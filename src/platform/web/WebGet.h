#pragma once
#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/web/HttpClient.h"

namespace hatchery {

// A plain web GET inside a resumable routine: `std::string text = co_await WebGet(url);`
// resumes with the reply's text, or the empty text on failure. The request's callback holds
// only the shared reply and a weak waker, never the routine's frame, so a routine that ends
// with its component before the reply arrives is simply not resumed.
class WebGet : public SignalAwaitable<WebGet> {
 public:
  explicit WebGet(std::string url, HttpHeaders headers = {}, HttpClient& http = HttpClient::Instance())
      : url_(std::move(url)), headers_(std::move(headers)), http_(http) {}

  void OnSuspend(Waker waker) {
    const auto id = http_.Get(url_, headers_, [reply = reply_, waker](const HttpResponse& response) {
      *reply = response.body;
      waker.Wake();
    });
    if (id == 0) waker.Wake();  // not started: resume with the empty text
  }

  std::string await_resume() { return std::move(*reply_); }

 private:
  std::string url_;
  HttpHeaders headers_;
  HttpClient& http_;
  std::shared_ptr<std::string> reply_ = std::make_shared<std::string>();
};

}  // namespace hatchery
