#include "platform/engine/Log.h"

#include <cstdio>

namespace hatchery::Log {
namespace {
Hook& CurrentHook() {
  static Hook hook;
  return hook;
}
void Write(char level, std::string_view line) {
  if (CurrentHook()) {
    CurrentHook()(level, line);
    return;
  }
  std::fprintf(stderr, "[%c] %.*s\n", level, static_cast<int>(line.size()), line.data());
}
}  // namespace

void Info(std::string_view line) { Write('I', line); }
void Warning(std::string_view line) { Write('W', line); }
void Error(std::string_view line) { Write('E', line); }
void SetHook(Hook hook) { CurrentHook() = std::move(hook); }

}  // namespace hatchery::Log
