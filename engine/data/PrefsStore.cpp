/*
 * Maps int, float and string preferences onto typed rows of one key-value table. Each getter asks
 * for its own type tag and falls back to the caller's default when the table returns nothing.
 */
#include "engine/data/PrefsStore.h"

#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {
// These tags are stored with the rows. Changing one makes existing rows count as another type, so
// they read as the default.
constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";
}  // namespace

PrefsStore::PrefsStore(Database& db) : table_(db, "prefs", "Prefs") {}

int PrefsStore::GetInt(std::string_view key, int def) {
    const auto v = table_.GetInteger(key, kInt);
    if (!v) return def;
    // The table returns 64 bits. With a 32-bit int, a stored 3000000000 would not survive the
    // cast, so it gives `def`.
    if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
        Log::Warning("Prefs: key \"", key, "\" holds an int out of range; using the default");
        return def;
    }
    return static_cast<int>(*v);
}

bool PrefsStore::SetInt(std::string_view key, int value) {
    return table_.SetInteger(key, kInt, value);
}

float PrefsStore::GetFloat(std::string_view key, float def) {
    const auto v = table_.GetReal(key, kFloat);
    return v ? static_cast<float>(*v) : def;
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
    return table_.SetReal(key, kFloat, value);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) {
    auto v = table_.GetText(key, kString);
    return v ? std::move(*v) : std::string(def);
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    return table_.SetText(key, kString, value);
}

bool PrefsStore::HasKey(std::string_view key) {
    return table_.Has(key);
}

bool PrefsStore::DeleteKey(std::string_view key) {
    return table_.Delete(key);
}

bool PrefsStore::DeleteAll() {
    return table_.DeleteAll();
}

}  // namespace engine
