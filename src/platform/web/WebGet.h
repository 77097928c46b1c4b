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
//
// Start() sends the request before it is awaited, so that several are on their way at once:
//   WebGet first(url), second(url);
//   first.Start(); second.Start();
//   std::string a = co_await first, b = co_await second;
class WebGet : public SignalAwaitable<WebGet> {
 public:
  explicit WebGet(std::string url, HttpHeaders headers = {}, HttpClient& http = HttpClient::Instance())
      : url_(std::move(url)), headers_(std::move(headers)), http_(http) {}

  void Start() {
    if (started_) return;
    started_ = true;
    const auto id = http_.Get(url_, headers_, [reply = reply_](const HttpResponse& response) {
      reply->text = response.body;
      reply->done = true;
      reply->waker.Wake();
    });
    if (id == 0) reply_->done = true;  // not started: the empty text
  }

  bool await_ready() const noexcept { return reply_->done; }
  void OnSuspend(Waker waker) {
    reply_->waker = std::move(waker);
    Start();
    if (reply_->done) reply_->waker.Wake();
  }
  std::string await_resume() { return std::move(reply_->text); }

 private:
  struct Reply {
    std::string text;
    bool done = false;
    Waker waker;
  };
  std::string url_;
  HttpHeaders headers_;
  HttpClient& http_;
  bool started_ = false;
  std::shared_ptr<Reply> reply_ = std::make_shared<Reply>();
};

}  // namespace hatchery
