/*
 * Appends lines to a file and begins a new one when the next line would pass the size limit. Open
 * and Rotate both end in Reopen, which sets fd_ and size_; Append uses size_ to decide when to
 * rotate and takes a negative fd_ to mean that no file is open.
 */
#include "engine/data/JsonlFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

JsonlFile::~JsonlFile() { Close(); }

std::filesystem::path JsonlFile::OlderFile(const std::filesystem::path& file) {
    std::filesystem::path older = file;
    older.replace_filename(file.stem().string() + ".1" + file.extension().string());
    return older;
}

bool JsonlFile::Open(const std::filesystem::path& file, std::uint64_t maxBytes) {
    Close();
    file_ = file;
    maxBytes_ = maxBytes;
    reported_ = false;
    std::error_code ec;
    // An error here is not reported by itself; if the folder is missing, the open in Reopen fails
    // and logs.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return Reopen();
}

bool JsonlFile::Reopen() {
    fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Log::Error("Cannot write ", file_.string(), " (", std::strerror(errno), ")");
        reported_ = true;
        return false;
    }
    struct stat st {};
    // Bytes already in the file from an earlier run count towards the limit.
    size_ = ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    return true;
}

void JsonlFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void JsonlFile::Rotate() {
    Close();
    std::error_code ec;
    // rename replaces the older file in one step: at every moment each line is in exactly one file.
    std::filesystem::rename(file_, OlderFile(file_), ec);
    if (ec) Log::Warning("Cannot rotate ", file_.string(), " (", ec.message(), "); it goes on growing");
    Reopen();
}

bool JsonlFile::Append(std::string_view line) {
    if (fd_ < 0) return false;
    std::string out;
    out.reserve(line.size() + 1);
    out.append(line);
    out.push_back('\n');
    // The newline counts: with maxBytes 100 and size_ 95, a line of 4 bytes fits and one of 5
    // rotates. An empty file is not rotated, as that would replace the older file with nothing.
    if (size_ > 0 && size_ + out.size() > maxBytes_) {
        Rotate();
        if (fd_ < 0) return false;
    }
    const ssize_t n = ::write(fd_, out.data(), out.size());
    if (n != static_cast<ssize_t>(out.size())) {
        if (!reported_) Log::Error("Writing ", file_.string(), " failed (", std::strerror(errno), ")");
        reported_ = true;
        if (n > 0) size_ += static_cast<std::uint64_t>(n);
        return false;
    }
    size_ += out.size();
    return true;
}

}  // namespace engine
