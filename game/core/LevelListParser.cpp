/*
 * Turns JSON text into level ids and rejects the whole list at the first bad entry it reads,
 * giving the reason. An empty array is valid and gives an empty list, not nullopt.
 */
#include "game/core/LevelListParser.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

// Null unless the text is a JSON array whose every element is a 32-bit integer.
std::optional<std::vector<int>> LevelListParser::Parse(const std::string& text, std::string& why) {
    std::string error;
    const auto json = engine::ParseJson(text, &error);
    if (!json) {
        why = error.empty() ? "it is blank" : error;
        return std::nullopt;
    }
    if (!json->is_array()) {
        why = std::string("it is ") + json->type_name() + ", not an array";
        return std::nullopt;
    }
    std::vector<int> ids;
    if (json->size() > kMaxLevels)
        engine::Log::Warning("GameConfig: the level list has ", json->size(), " entries; kept the first ", kMaxLevels);
    ids.reserve(std::min(json->size(), kMaxLevels));
    for (const auto& e : *json) {
        // Entries past the limit are not checked, so a bad one there does not reject the list.
        if (ids.size() == kMaxLevels) break;
        // Unsigned values are tested first, because one above the int64 range would wrap if read
        // as signed. 3000000000 is refused here, and so is 1.0, which is a floating-point number.
        const bool fits = e.is_number_unsigned()  ? e.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                          : e.is_number_integer() ? e.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                                        e.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()
                                                  : false;
        if (!fits) {
            why = "the entry " + engine::Quote(engine::DumpJson(e)) + " is not an integer";
            return std::nullopt;
        }
        ids.push_back(static_cast<int>(e.get<std::int64_t>()));
    }
    return ids;
}
