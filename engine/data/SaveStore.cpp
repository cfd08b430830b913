/*
 * Stores typed game values in one key-value table, where each row carries a type tag that its
 * getter must match. Booleans and date-times travel as integers, and JSON travels as text under
 * its own tag. Getters turn a missing result into the caller's default; the JSON and date-time
 * getters also do so when the stored value cannot be converted.
 */
#include "engine/data/SaveStore.h"

#include "engine/core/Log.h"
#include "engine/data/Database.h"
#include "engine/data/Json.h"

namespace engine {
namespace {
// Tags are saved with the rows, so renaming one makes existing values read as defaults. Bool,
// int64 and datetime share integer storage, and only the tag tells them apart.
constexpr std::string_view kBool = "bool";
constexpr std::string_view kInt64 = "int64";
constexpr std::string_view kDouble = "double";
constexpr std::string_view kText = "text";
constexpr std::string_view kJson = "json";
constexpr std::string_view kDateTime = "datetime";
}  // namespace

SaveStore::SaveStore(Database& db) : table_(db, "saves", "SaveStore") {}

SaveStore& SaveStore::Current() {
    return Database::Current().saves();
}

bool SaveStore::GetBool(std::string_view key, bool def) {
    const auto v = table_.GetInteger(key, kBool);
    // Any nonzero integer reads as true, though SetBool writes only 0 or 1.
    return v ? *v != 0 : def;
}

bool SaveStore::SetBool(std::string_view key, bool value) {
    return table_.SetInteger(key, kBool, value ? 1 : 0);
}

std::int64_t SaveStore::GetInt64(std::string_view key, std::int64_t def) {
    return table_.GetInteger(key, kInt64).value_or(def);
}

bool SaveStore::SetInt64(std::string_view key, std::int64_t value) {
    return table_.SetInteger(key, kInt64, value);
}

double SaveStore::GetDouble(std::string_view key, double def) {
    return table_.GetReal(key, kDouble).value_or(def);
}

bool SaveStore::SetDouble(std::string_view key, double value) {
    return table_.SetReal(key, kDouble, value);
}

std::string SaveStore::GetText(std::string_view key, std::string_view def) {
    auto v = table_.GetText(key, kText);
    return v ? std::move(*v) : std::string(def);
}

bool SaveStore::SetText(std::string_view key, std::string_view value) {
    return table_.SetText(key, kText, value);
}

nlohmann::json SaveStore::GetJson(std::string_view key, const nlohmann::json& def) {
    const auto text = table_.GetText(key, kJson);
    if (!text) return def;
    std::string error;
    auto value = ParseJson(*text, &error);
    if (!value) {
        // The parser may fail without a message; the log then says "empty text".
        Log::Error("SaveStore: key \"", key, "\" holds unreadable JSON (",
                   error.empty() ? "empty text" : error, "); using the default");
        return def;
    }
    return std::move(*value);
}

bool SaveStore::SetJson(std::string_view key, const nlohmann::json& value) {
    // Both SetJson overloads end in SetJsonText, so plain and ordered records share one tag and
    // GetJson reads either.
    return SetJsonText(key, DumpJson(value));
}

bool SaveStore::SetJsonText(std::string_view key, const std::string& text) {
    return table_.SetText(key, kJson, text);
}

SaveStore::TimePoint SaveStore::GetDateTime(std::string_view key, TimePoint def) {
    const auto v = table_.GetInteger(key, kDateTime);
    if (!v) return def;
    // The clock counts finer than microseconds: a stored value beyond its range would wrap.
    using Micro = std::chrono::duration<std::int64_t, std::micro>;
    // With nanosecond ticks the maximum 9223372036854775807 becomes 9223372036854775 microseconds.
    // The cast truncates toward zero at both ends, so a value within these bounds can be scaled
    // back without overflow.
    constexpr auto kMax = std::chrono::duration_cast<Micro>(TimePoint::duration::max()).count();
    constexpr auto kMin = std::chrono::duration_cast<Micro>(TimePoint::duration::min()).count();
    if (*v > kMax || *v < kMin) {
        Log::Warning("SaveStore: key \"", key, "\" holds a date out of range; using the default");
        return def;
    }
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(Micro(*v)));
}

bool SaveStore::SetDateTime(std::string_view key, TimePoint value) {
    // Truncates toward zero: 1999 ns after the epoch is stored as 1, and 1999 ns before it as -1.
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(value.time_since_epoch()).count();
    return table_.SetInteger(key, kDateTime, us);
}

bool SaveStore::HasKey(std::string_view key) {
    return table_.Has(key);
}

bool SaveStore::DeleteKey(std::string_view key) {
    return table_.Delete(key);
}

bool SaveStore::DeleteAll() {
    return table_.DeleteAll();
}

}  // namespace engine
