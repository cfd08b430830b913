/*
 * Searches for one file in a fixed order and returns the first hit: the override folder, then the
 * working folder and its parents, then the program's.
 */
#include "game/core/utils/ProjectFile.h"

#include <cstdlib>
#include <vector>

namespace ProjectFile {

std::optional<std::filesystem::path> Find(const std::filesystem::path& relative, const char* dirVariable) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* dir = std::getenv(dirVariable); dir && *dir) {
        const fs::path p = fs::path(dir) / relative.filename();
        if (fs::exists(p, ec)) return p;
    }
    std::vector<fs::path> starts = {fs::current_path(ec)};
    // Where this link cannot be read, only the working folder's chain is searched.
    if (const fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec) starts.push_back(exe.parent_path());
    for (fs::path dir : starts) {
        for (int depth = 0; depth < 6 && !dir.empty(); ++depth) {
            if (fs::exists(dir / relative, ec)) return dir / relative;
            // The root is its own parent, so going on would only repeat the check.
            if (dir == dir.parent_path()) break;
            dir = dir.parent_path();
        }
    }
    return std::nullopt;
}

}  // namespace ProjectFile
