#pragma once

#include <optional>
#include <string>
#include <vector>

// Reads the outside texts attribution decides on: the remote list of paid media sources and the
// SDK's conversion data. Nothing here logs; the reasons are for the caller to log.
class AttributionData {
public:
    // The texts of a JSON array of texts; nullopt with the reason (bounded) when it is not one.
    static std::optional<std::vector<std::string>> NonOrganicSources(const std::string& text, std::string& why);
    // The entry "media_source" of a JSON object ("organic" when there is none); nullopt with the
    // reason when the data is not a JSON object.
    static std::optional<std::string> MediaSourceOf(const std::string& conversionData, std::string& why);
};
