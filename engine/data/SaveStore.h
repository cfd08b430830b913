#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/data/KeyValueTable.h"

namespace engine {

class Database;

// The typed save store on table `saves`: bool, 64-bit integer, 64-bit float, text, JSON and
// date-time values. A key absent, or holding another type (logged), reads as the default.
// Each write commits at once; wrap several in a Transaction to commit them together.
class SaveStore {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit SaveStore(Database& db);
    // The store of Database::Current().
    static SaveStore& Current();

    bool GetBool(std::string_view key, bool def = false);
    bool SetBool(std::string_view key, bool value);
    std::int64_t GetInt64(std::string_view key, std::int64_t def = 0);
    bool SetInt64(std::string_view key, std::int64_t value);
    double GetDouble(std::string_view key, double def = 0.0);
    bool SetDouble(std::string_view key, double value);
    std::string GetText(std::string_view key, std::string_view def = {});
    bool SetText(std::string_view key, std::string_view value);
    // Unparsable stored JSON is logged and reads as the default.
    nlohmann::json GetJson(std::string_view key, const nlohmann::json& def = nullptr);
    bool SetJson(std::string_view key, const nlohmann::json& value);
    // Keeps the member order of an ordered record (a template, so braced lists pick the one above).
    template <class J>
    requires std::same_as<J, nlohmann::ordered_json>
    bool SetJson(std::string_view key, const J& value) { return SetJsonText(key, DumpJson(value)); }
    // Kept to the microsecond.
    TimePoint GetDateTime(std::string_view key, TimePoint def = {});
    bool SetDateTime(std::string_view key, TimePoint value);

    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    KeyValueTable& table() { return table_; }

private:
    bool SetJsonText(std::string_view key, const std::string& text);

    KeyValueTable table_;
};

}  // namespace engine
