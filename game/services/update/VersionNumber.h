#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An app version of two to four dot-separated whole numbers: major, minor, build, revision.
struct VersionNumber {
    std::array<std::uint32_t, 4> parts{};
    int count = 0;

    // Each part is digits only and fits 32 bits (signed); nullopt with the reason otherwise.
    static std::optional<VersionNumber> Parse(std::string_view text, std::string* error = nullptr);
    // Part by part from major to revision; a missing part counts as 0, so 1.2 equals 1.2.0.
    static int Compare(const VersionNumber& a, const VersionNumber& b);
};
