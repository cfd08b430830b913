#include "game/services/notifications/NotificationConfig.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

NotificationConfig NotificationConfig::LoadFile(const std::filesystem::path& file) {
    NotificationConfig config;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("NotificationConfig: cannot read ", file.string(), "; no reminder texts");
        return config;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto root = engine::ParseJson(text.str(), &error);
    const auto list = root && root->is_object() ? root->find("_notiContents") : nlohmann::json::const_iterator();
    if (!root || !root->is_object() || list == root->end() || !list->is_array()) {
        engine::Log::Error("NotificationConfig: ", file.string(), " holds no _notiContents list",
                           error.empty() ? std::string() : ": " + error, "; no reminder texts");
        return config;
    }
    for (const auto& entry : *list) {
        const bool ok = entry.is_object() && entry.contains("Tittle") && entry["Tittle"].is_string() &&
                        entry.contains("Des") && entry["Des"].is_string();
        if (!ok) {
            engine::Log::Warning("NotificationConfig: an entry is not {Tittle, Des} texts; skipped: ",
                                 engine::DumpJson(entry).substr(0, 80));
            continue;
        }
        config._notiContents.push_back({entry["Tittle"].get<std::string>(), entry["Des"].get<std::string>()});
    }
    return config;
}

std::optional<std::filesystem::path> NotificationConfig::FindDefaultFile() {
    namespace fs = std::filesystem;
    const fs::path relative = fs::path("assets") / "notifications.json";
    std::error_code ec;
    if (const char* dir = std::getenv("FIFTEEN_ASSETS_DIR"); dir && *dir) {
        const fs::path p = fs::path(dir) / "notifications.json";
        if (fs::exists(p, ec)) return p;
    }
    std::vector<fs::path> starts = {fs::current_path(ec)};
    if (const fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec) starts.push_back(exe.parent_path());
    for (fs::path dir : starts) {
        for (int depth = 0; depth < 6 && !dir.empty(); ++depth) {
            if (fs::exists(dir / relative, ec)) return dir / relative;
            if (dir == dir.parent_path()) break;
            dir = dir.parent_path();
        }
    }
    return std::nullopt;
}

NotificationConfig NotificationConfig::LoadDefault() {
    if (const auto file = FindDefaultFile()) return LoadFile(*file);
    engine::Log::Error("NotificationConfig: assets/notifications.json not found; no reminder texts");
    return {};
}
