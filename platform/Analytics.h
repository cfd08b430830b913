#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/data/JsonlFile.h"

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, std::int64_t> value;
};

// Firebase Analytics: events with their parameters in order and user properties. Each goes to the
// journal and, once an output file is set, as one JSON line to it (analytics.jsonl, which rotates at
// 4 MB to analytics.1.jsonl).
class Analytics {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    static Analytics& Get();

    // Appends to the file; an unwritable file is logged once and the records stay in the journal.
    void SetOutputFile(const std::filesystem::path& file);
    const std::filesystem::path& outputFile() const { return file_; }

    // Throw std::runtime_error when the scenario makes the call fail.
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});
    void SetUserProperty(std::string_view name, std::string_view value);

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    engine::JsonlFile out_;
};

}  // namespace platform
