/*
 * Two stateless parsers that return nullopt and fill `why` on unusable input, and leave `why`
 * untouched on success.
 */
#include "game/services/AttributionData.h"

#include "engine/data/Json.h"

std::optional<std::vector<std::string>> AttributionData::NonOrganicSources(const std::string& text, std::string& why) {
    std::string error;
    const auto json = engine::ParseJson(text, &error);
    if (!json || !json->is_array()) {
        // Valid JSON of another kind, such as {"a":1}, brings no parser error, so the quoted text
        // itself becomes the reason.
        why = error.empty() ? engine::Quote(text) : error;
        return std::nullopt;
    }
    std::vector<std::string> sources;
    sources.reserve(json->size());
    for (const auto& entry : *json) {
        // One entry that is not text rejects the whole list: ["a", 1] gives nullopt, not ["a"].
        if (!entry.is_string()) {
            why = "found " + engine::Quote(engine::DumpJson(entry));
            return std::nullopt;
        }
        sources.push_back(entry.get<std::string>());
    }
    return sources;
}

std::optional<std::string> AttributionData::MediaSourceOf(const std::string& conversionData, std::string& why) {
    std::string error;
    const auto data = engine::ParseJson(conversionData, &error);
    if (!data || !data->is_object()) {
        why = error.empty() ? (data ? std::string("not an object") : std::string("empty")) : error;
        return std::nullopt;
    }
    // An entry that is not text, such as null, counts as missing and also reads as "organic".
    if (const auto it = data->find("media_source"); it != data->end() && it->is_string()) return it->get<std::string>();
    return "organic";
}
