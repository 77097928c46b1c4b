/*
 * Probes the version address in repeated cycles and judges the connection by whether any reply
 * text is held. CheckInternet schedules the next verdict, and EverySeconde gives it and starts
 * CheckInternet again, so each keeps the other going. Start sets off two such loops, which share
 * the reply strings and checkTime.
 */
#include "online/InternetChecker.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/Configuration.h"
#include "platform/system/Device.h"
#include "platform/web/WebGet.h"

namespace hatchery {

InternetChecker::InternetChecker() : urlGameVersion(Configuration::Get("urlGameVersion")) {}

void InternetChecker::Start() {
  StartCoroutine(CheckInternet());
  // This loop's first verdict falls at 3 s and the other's at 30 s, as checkTime begins at 10;
  // each then repeats every 30 s while online.
  Invoke("EverySeconde", 3.0f, [this] { EverySeconde(); });
}

Routine InternetChecker::CheckInternet() {
  // Scheduled before the probes are awaited, so the cycle goes on even if a reply is slow to come.
  Invoke("EverySeconde", 3.0f * static_cast<float>(checkTime), [this] { EverySeconde(); });
  if (checkTime == 2) {
    // While offline the extra probes go out at 2 s and 4 s, ahead of the verdict at 6 s.
    Invoke("CallerCheckInternet2", 2.0f, [this] { CallerCheckInternet2(); });
    Invoke("CallerCheckInternet3", 2.0f * static_cast<float>(checkTime), [this] { CallerCheckInternet3(); });
  }
  Internet.clear();
  WebGet first(urlGameVersion), second(urlGameVersion);
  // Both requests start before the first wait, so they run side by side; their replies are stored
  // only when both have ended.
  first.Start();
  second.Start();
  std::string firstReply = co_await first;
  std::string secondReply = co_await second;
  Internet = std::move(firstReply);
  LastGameVersion = std::move(secondReply);
}

Routine InternetChecker::CheckInternet2() {
  Internet2.clear();
  Internet2 = co_await WebGet(urlGameVersion);
}

Routine InternetChecker::CheckInternet3() {
  Internet3.clear();
  Internet3 = co_await WebGet(urlGameVersion);
}

void InternetChecker::EverySeconde() {
  const bool online =
      !Internet.empty() || !LastGameVersion.empty() || !Internet2.empty() || !Internet3.empty();
  if (online) {
    RequireField(noInterntPanelLogin, "noInterntPanelLogin").SetActive(false);
    checkTime = 10;
    Log::Info("Connected...");
    // An extra probe's reply would otherwise stay and hide every later loss of the connection.
    Internet2.clear();
    Internet3.clear();
  } else {
    RequireField(noInterntPanelLogin, "noInterntPanelLogin").SetActive(true);
    checkTime = 2;
    Log::Info("Please Check Your internet Connection...");
  }
  ShowNewVersion();
  // checkTime must be set by now, because CheckInternet derives its delays from it.
  StartCoroutine(CheckInternet());
}

// Any other text than this program's version, an older one too; never an error page of the host.
void InternetChecker::ShowNewVersion() {
  const std::string current = Device::ApplicationVersion();
  if (current == LastGameVersion || LastGameVersion.empty() ||
      LastGameVersion.find("html") != std::string::npos)
    return;
  RequireField(NewVersionAvailable, "NewVersionAvailable").SetActive(true);
  RequireField(txNewVersion, "txNewVersion").text = "New version:    " + LastGameVersion;
  RequireField(TxCurrentVersion, "TxCurrentVersion").text = "Current version: " + current;
}

void InternetChecker::OpenUpdateUrl() { Device::OpenURL(Configuration::Get("StorePageUrl")); }

}  // namespace hatchery
