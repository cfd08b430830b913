#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fifteen::testing {

// A window grabbed from the X server by `xwd`, read as 8-bit RGB. Only the forms a TrueColor server
// writes are read (ZPixmap, 24 or 32 bits a pixel); anything else is refused with the reason.
struct XwdImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // row by row from the top, three bytes a pixel

    static std::optional<XwdImage> Read(const std::string& path, std::string* why);

    // Distinct colours over a sample of pixels: a blank window has one or two.
    std::size_t DistinctColours(int step = 7) const;
    // The share of sampled pixels that differ from `other` by more than a little (same size only).
    double DifferentShare(const XwdImage& other, int step = 5) const;
};

}  // namespace fifteen::testing
