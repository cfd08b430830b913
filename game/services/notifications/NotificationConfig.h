#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One reminder's texts.
struct NotiContent {
    std::string Tittle;
    std::string Des;
};

// The reminder texts (assets/notifications.json).
class NotificationConfig {
public:
    const std::vector<NotiContent>& NotiContents() const { return _notiContents; }

    // Entries that are not a pair of texts are logged and skipped; an unreadable file gives an empty list.
    static NotificationConfig LoadFile(const std::filesystem::path& file);
    // assets/notifications.json: $FIFTEEN_ASSETS_DIR, then up from the working folder and the executable.
    static std::optional<std::filesystem::path> FindDefaultFile();
    static NotificationConfig LoadDefault();

    std::vector<NotiContent> _notiContents;
};
