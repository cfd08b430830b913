#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// An append-only file of JSON lines that never grows past a limit: when the next line would take
// it past `maxBytes`, the full file is renamed to "<name>.1.jsonl" (replacing the older one) and a
// fresh file is begun. Each line goes out in one write, so a kill never leaves half a line, not
// even during the rename.
class JsonlFile {
public:
    static constexpr std::uint64_t kDefaultMaxBytes = 4u << 20;

    JsonlFile() = default;
    ~JsonlFile();
    JsonlFile(const JsonlFile&) = delete;
    JsonlFile& operator=(const JsonlFile&) = delete;

    // Creates the folder when needed. False (logged) when the file cannot be opened.
    bool Open(const std::filesystem::path& file, std::uint64_t maxBytes = kDefaultMaxBytes);
    void Close();
    bool isOpen() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return file_; }

    // Appends `line` and a newline. False when the write failed (logged once per file).
    bool Append(std::string_view line);

    // "<stem>.1.jsonl" beside `file`.
    static std::filesystem::path OlderFile(const std::filesystem::path& file);

private:
    bool Reopen();
    void Rotate();

    std::filesystem::path file_;
    std::uint64_t maxBytes_ = kDefaultMaxBytes;
    std::uint64_t size_ = 0;
    int fd_ = -1;
    bool reported_ = false;
};

}  // namespace engine
