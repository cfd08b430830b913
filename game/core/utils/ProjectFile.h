#pragma once

#include <filesystem>
#include <optional>

// The game's own files (settings, texts) found from wherever it was started.
namespace ProjectFile {

// `relative` (as "config/services.json"): its file name in the folder the environment variable
// `dirVariable` names, when that holds it; else under the working folder or the program's, or a
// folder up to five levels above either.
std::optional<std::filesystem::path> Find(const std::filesystem::path& relative, const char* dirVariable);

}  // namespace ProjectFile
