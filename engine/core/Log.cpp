/*
 * Holds the log's shared state, a mutex, the sink list and the console settings, and passes each
 * line on. Write prints to stderr if the console filter lets the line through, then hands it to
 * the sinks in the order they were added. LogCapture is one such sink, storing lines for later
 * searching.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool console = true;
    LogLevel consoleMin = LogLevel::Info;
};

LogState& State() {
    // Created on first use, so logging from another static initialiser works.
    static LogState s;
    return s;
}

const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    LogState& s = State();
    std::vector<std::pair<int, Sink>> sinks;
    {
        std::lock_guard lock(s.mutex);
        // The minimum level filters the console only; sinks receive lines of every level.
        if (s.console && level >= s.consoleMin) std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
        // Sinks are called from a copy after the lock is released. The mutex is not recursive, so
        // a sink that logs or adds a sink would otherwise deadlock.
        sinks = s.sinks;
    }
    const LogEntry entry{level, std::move(text)};
    for (auto& [id, sink] : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // An id that is not in the list removes nothing.
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetConsole(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}

void Log::SetConsoleMinLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleMin = level;
}

LogCapture::LogCapture() : sinkId_(Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& e : entries_)
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts lines, not occurrences: "ab" in the line "ab ab" adds 1. The match is case-sensitive.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

int LogCapture::CountLevel(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

}  // namespace engine
