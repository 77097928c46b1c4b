/*
 * Points the one shared client at the configured address on every call, for direct requests and
 * ordered saves alike.
 */
#include "online/CloudDatabase.h"

#include "platform/system/Configuration.h"

namespace hatchery {

RestClient& CloudDatabase() {
  RestClient& rest = RestClient::Instance();
  std::string base = Configuration::Get("DatabaseBaseUrl");
  if (base != rest.BaseUrl()) rest.SetBaseUrl(std::move(base));
  return rest;
}

OrderedWrites& CloudSaves() {
  // Called only to refresh the address before a write goes out.
  CloudDatabase();
  return OrderedWrites::Instance();
}

}  // namespace hatchery
