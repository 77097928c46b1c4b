#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace hatchery {

// The engine log: single-string console lines. Tests may install a hook to read them.
namespace Log {
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
using Hook = std::function<void(char level, std::string_view line)>;
void SetHook(Hook hook);  // an empty hook restores printing to stderr
}  // namespace Log

}  // namespace hatchery
