/*
 * Parses the JSON text of an ad event into an AdEventData, field by field, and stops at the first
 * field of the wrong type. Absent and null fields keep their defaults, and unknown ones are
 * ignored.
 */
#include "game/services/ads/AdEventData.h"

#include "engine/data/Json.h"

std::optional<AdEventData> AdEventData::Parse(const std::string& json, std::string& error) {
    const auto root = engine::ParseJson(json, &error);
    if (!root) return std::nullopt;
    if (!root->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    AdEventData data;
    auto text = [&](const char* key, std::string& out) {
        const auto it = root->find(key);
        if (it == root->end() || it->is_null()) return true;
        if (!it->is_string()) return (error = std::string(key) + " is not a text", false);
        out = it->get<std::string>();
        return true;
    };
    // The type to read is taken from the field passed in, so one lambda serves integer fields of
    // different widths. A valueMicros of 12.5 fails with "valueMicros is not a whole number".
    auto whole = [&](const char* key, auto& out) {
        const auto it = root->find(key);
        if (it == root->end() || it->is_null()) return true;
        if (!it->is_number_integer()) return (error = std::string(key) + " is not a whole number", false);
        out = it->get<std::remove_reference_t<decltype(out)>>();
        return true;
    };
    if (text("eventName", data.eventName) && whole("valueMicros", data.valueMicros) &&
        text("currencyCode", data.currencyCode) && whole("precisionType", data.precisionType) &&
        text("errorCode", data.errorCode) && text("message", data.message))
        return data;
    return std::nullopt;
}
