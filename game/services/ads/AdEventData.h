#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One ad event of the native-ad plugins, as they send it in JSON (keys are the field names).
struct AdEventData {
    std::string eventName;
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    int precisionType = 0;
    std::string errorCode;
    std::string message;

    // Absent keys keep their defaults; text that is not a JSON object, or a key of the wrong type,
    // gives nullopt with the reason in `error`.
    static std::optional<AdEventData> Parse(const std::string& json, std::string& error);
};
