#pragma once

#include <string>
#include <string_view>

namespace platform {

// Identifiers and keys that must never be written in clear (ad units, the attribution key, test
// devices). The journal masks them; service code masks any text it logs that may hold one.
class Secrets {
public:
    static constexpr std::string_view kMask = "****";

    // Empty values are ignored.
    static void Register(std::string_view value);
    // The text with every registered value replaced by kMask.
    static std::string Mask(std::string_view text);
    // True when the text holds a registered value in clear.
    static bool Contains(std::string_view text);
    static void Clear();
};

}  // namespace platform
