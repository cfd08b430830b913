/*
 * Reads the reminder texts from a JSON file into a list of title and description pairs.
 * LoadDefault finds the file and hands it to LoadFile, which checks the structure before using it.
 * Problems are logged rather than thrown by these checks, so a caller must be ready for an empty
 * list.
 */
#include "game/services/notifications/NotificationConfig.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "game/core/utils/ProjectFile.h"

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
    // The order matters: list is a real position in root only when root is an object, so it is
    // compared with end() after that check.
    if (!root || !root->is_object() || list == root->end() || !list->is_array()) {
        engine::Log::Error("NotificationConfig: ", file.string(), " holds no _notiContents list",
                           error.empty() ? std::string() : ": " + error, "; no reminder texts");
        return config;
    }
    for (const auto& entry : *list) {
        // Each key is looked up only after contains has confirmed it, because indexing a constant
        // JSON object with a missing key is undefined. The key is spelled "Tittle" in the file
        // too.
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
    return ProjectFile::Find(std::filesystem::path("assets") / "notifications.json", "FIFTEEN_ASSETS_DIR");
}

NotificationConfig NotificationConfig::LoadDefault() {
    if (const auto file = FindDefaultFile()) return LoadFile(*file);
    engine::Log::Error("NotificationConfig: assets/notifications.json not found; no reminder texts");
    return {};
}
