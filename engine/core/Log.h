/*
 * Joins message parts into one string and sends it through Log::Write to the console and the
 * registered sinks, while LogCapture registers itself as a sink for its lifetime and keeps what it
 * hears.
 */
#pragma once

#include <functional>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Order matters: the console check compares with >=, so a minimum of Warning drops Info and keeps
// Error.
enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Process-wide log. Lines go to every sink; the console sink is on unless turned off.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string text);

    template <class... A>
    static void Info(const A&... parts) { Write(LogLevel::Info, Concat(parts...)); }
    template <class... A>
    static void Warning(const A&... parts) { Write(LogLevel::Warning, Concat(parts...)); }
    template <class... A>
    static void Error(const A&... parts) { Write(LogLevel::Error, Concat(parts...)); }

    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void SetConsole(bool on);
    static void SetConsoleMinLevel(LogLevel level);

    // Locale-independent concatenation ("3.5", never "3,5").
    template <class... A>
    static std::string Concat(const A&... parts) {
        std::ostringstream s;
        // A new stream starts with the global locale, which the program may have changed.
        s.imbue(std::locale::classic());
        (s << ... << parts);
        return s.str();
    }
};

// Collects log lines while alive; used by tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    // The registered sink holds this object's address, so a copy would receive no lines and would
    // unregister the original's sink.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Refers to the live list, so further log lines can invalidate iterators into it.
    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    int CountLevel(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    // Declared before sinkId_ so that it exists when the constructor registers the sink.
    std::vector<LogEntry> entries_;
    int sinkId_;
};

}  // namespace engine
