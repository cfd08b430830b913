/*
 * Turns dotted version text into numbers and orders two versions. Parse walks from dot to dot and
 * gives up with a reason at the first bad part; the slots it does not reach keep 0, which Compare
 * relies on.
 */
#include "game/services/update/VersionNumber.h"

#include <limits>

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<VersionNumber> {
        if (error) *error = "'" + std::string(text.substr(0, 64)) + "' " + why;
        return std::nullopt;
    };
    VersionNumber v;
    std::size_t start = 0;
    // "1.12.3" gives the parts 1, 12, 3, 0 and a count of 3. "1." fails on the empty part after
    // its dot, and empty text fails the same way.
    for (;;) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (v.count == 4) return fail("has more than four parts");
        if (part.empty()) return fail("has an empty part");
        std::uint64_t value = 0;
        for (const char c : part) {
            if (c < '0' || c > '9') return fail("has a part that is not a whole number");
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
            // Tested after each digit, so the 64-bit value cannot wrap however many digits follow.
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return fail("has a part too large for a version");
        }
        v.parts[static_cast<std::size_t>(v.count++)] = static_cast<std::uint32_t>(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (v.count < 2) return fail("is not a version of two to four dot-separated whole numbers");
    return v;
}

// Numeric, so 1.10 is newer than 1.9, where comparing the text would say the opposite.
int VersionNumber::Compare(const VersionNumber& a, const VersionNumber& b) {
    for (std::size_t i = 0; i < 4; ++i)
        if (a.parts[i] != b.parts[i]) return a.parts[i] < b.parts[i] ? -1 : 1;
    return 0;
}
