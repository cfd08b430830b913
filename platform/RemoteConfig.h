#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Object.h"

namespace platform {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class TaskStatus { Completed, Faulted, Canceled };
enum class ValueSource { Static, Default, Remote };

struct ConfigInfo {
    std::chrono::system_clock::time_point fetchTime{};
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point throttledEndTime{};
};

// A value as the service holds it (text), with the service's typed reads; a read that does not fit
// the type gives nullopt.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    // "true"/"false" in any case, or "1"/"0".
    std::optional<bool> BooleanValue() const;
    // A whole number in decimal.
    std::optional<std::int64_t> LongValue() const;
    std::optional<double> DoubleValue() const;
    const std::string& StringValue() const { return text_; }
    ValueSource source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

using DefaultValue = std::variant<bool, double, std::int64_t, std::string>;

// Firebase Remote Config: defaults, a server side, fetch and activation that complete later.
class RemoteConfig {
public:
    static RemoteConfig& Get();

    // The server side: a JSON object from key to value (texts as they are, other values as JSON text).
    // Entries that cannot be held (null) are logged and skipped.
    void SetServerValues(const nlohmann::json& values);
    // Reads the server side from a file; false (logged) when it cannot be read or is not an object.
    bool LoadServerFile(const std::filesystem::path& file);

    void SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults);
    // Takes the server's values into the fetched set (they are read only after activation).
    void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done,
                    const engine::Object* owner = nullptr);
    void ActivateAsync(std::function<void(bool activated)> done, const engine::Object* owner = nullptr);

    const ConfigInfo& Info() const { return info_; }
    ConfigValue GetValue(std::string_view key) const;

    static std::string ToText(const DefaultValue& value);

private:
    std::map<std::string, std::string, std::less<>> server_;
    std::map<std::string, std::string, std::less<>> defaults_;
    std::map<std::string, std::string, std::less<>> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    bool hasFetched_ = false;
    ConfigInfo info_;
};

}  // namespace platform
