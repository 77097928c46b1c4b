#pragma once
#include <filesystem>
#include <string>

namespace hatchery {

// The user's config folder for Hatchery: $HATCHERY_CONFIG_DIR, else $XDG_CONFIG_HOME/hatchery, else
// ~/.config/hatchery. Tests point it at a temporary folder.
std::filesystem::path ConfigDir();
void SetConfigDir(std::filesystem::path dir);

// Writes a file atomically: a temporary file in the same folder, flushed, then renamed over the target.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& contents);

}  // namespace hatchery
