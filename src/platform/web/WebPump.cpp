#include "platform/engine/Engine.h"
#include "platform/engine/ProcessState.h"
#include "platform/web/HttpClient.h"
#include "platform/web/RestClient.h"

namespace hatchery {

namespace {

// Requests complete at the start of each frame, on the main thread.
[[maybe_unused]] const bool pumpRegistered = [] {
  Engine::Get().AddPump([] { HttpClient::Instance().Pump(); });
  return true;
}();

// A fresh process has no requests out and nobody signed in.
struct WebState {
  static void ResetStatics() {
    HttpClient::Instance().CancelAll();
    RestClient::Instance().SetCredentials({});
  }
};
HATCHERY_RESET_STATICS(WebState);

}  // namespace

}  // namespace hatchery
