/*
 * Turns an X window dump into packed 8-bit RGB, rows in file order, and measures such pictures for
 * tests. Read checks the header and the file's length before it touches a pixel, and a failed
 * check ends in a reason and no image. The two measures work on the packed bytes alone and sample
 * one pixel in every `step`, which must be above zero for their loops to advance.
 */
#include "tests/app/window/XwdImage.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

namespace fifteen::testing {
namespace {

std::uint32_t Be32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return std::uint32_t(d[at]) << 24 | std::uint32_t(d[at + 1]) << 16 | std::uint32_t(d[at + 2]) << 8 |
           d[at + 3];
}

// A zero mask gives 0 instead of looping for ever; 0x00ff00 gives 8.
int Shift(std::uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

}  // namespace

std::optional<XwdImage> XwdImage::Read(const std::string& path, std::string* why) {
    auto fail = [why](const std::string& reason) -> std::optional<XwdImage> {
        if (why) *why = reason;
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // These 100 bytes are the 25 fields that `field` can read. A file that can't be opened reads
    // as empty and also ends here.
    if (d.size() < 100) return fail("file too short for an XWD header");
    // The header is 25 big-endian 32-bit fields, then the window name.
    auto field = [&d](int i) { return Be32(d, static_cast<std::size_t>(i) * 4); };
    const std::uint32_t headerSize = field(0), version = field(1), format = field(2);
    const std::uint32_t width = field(4), height = field(5), byteOrder = field(7);
    const std::uint32_t bitsPerPixel = field(11), bytesPerLine = field(12);
    const std::uint32_t red = field(14), green = field(15), blue = field(16), colours = field(19);
    if (version != 7) return fail("not an XWD version 7 file");
    if (format != 2) return fail("not a ZPixmap");
    if (bitsPerPixel != 24 && bitsPerPixel != 32) return fail("unsupported bits per pixel");
    if (width == 0 || height == 0 || width > 8192 || height > 8192) return fail("bad size");
    // The pixels follow the header, whose size takes in the window name, and a colour table of 12
    // bytes an entry.
    const std::size_t pixels = headerSize + static_cast<std::size_t>(colours) * 12;
    if (d.size() < pixels + static_cast<std::size_t>(bytesPerLine) * height)
        return fail("truncated pixel data");

    XwdImage img;
    img.width = static_cast<int>(width);
    img.height = static_cast<int>(height);
    img.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    const int bytes = static_cast<int>(bitsPerPixel / 8);
    const int rs = Shift(red), gs = Shift(green), bs = Shift(blue);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            // Rows are bytesPerLine apart, not width times `bytes`, since a row may end in
            // padding.
            const std::size_t at =
                pixels + static_cast<std::size_t>(y) * bytesPerLine + static_cast<std::size_t>(x) * bytes;
            // The hex bytes 11 22 33 00 make 0x00332211 with byte order 0 and 0x11223300
            // otherwise. A red mask of 0xff0000 then takes 0x33 from the first.
            std::uint32_t v = 0;
            for (int b = 0; b < bytes; ++b) {
                const std::uint32_t byte = d[at + static_cast<std::size_t>(b)];
                v |= byteOrder == 0 ? byte << (8 * b)
                                    : byte << (8 * (bytes - 1 - b));  // 0: least significant first
            }
            std::uint8_t* out = &img.rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            out[0] = static_cast<std::uint8_t>((v & red) >> rs);
            out[1] = static_cast<std::uint8_t>((v & green) >> gs);
            out[2] = static_cast<std::uint8_t>((v & blue) >> bs);
        }
    }
    return img;
}

std::size_t XwdImage::DistinctColours(int step) const {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += static_cast<std::size_t>(step) * 3)
        seen.insert(std::uint32_t(rgb[i]) << 16 | std::uint32_t(rgb[i + 1]) << 8 | rgb[i + 2]);
    return seen.size();
}

double XwdImage::DifferentShare(const XwdImage& other, int step) const {
    // Pictures of different sizes have no matching pixels to compare, so they count as wholly
    // different.
    if (other.width != width || other.height != height || rgb.empty()) return 1;
    std::size_t differ = 0, total = 0;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += static_cast<std::size_t>(step) * 3) {
        ++total;
        // Sums the three channel differences so that slight noise is ignored: grey 100 against
        // grey 108 gives 24 and still counts as the same, one more in any channel counts as
        // different.
        const int d = std::abs(rgb[i] - other.rgb[i]) + std::abs(rgb[i + 1] - other.rgb[i + 1]) +
                      std::abs(rgb[i + 2] - other.rgb[i + 2]);
        if (d > 24) ++differ;
    }
    return total ? static_cast<double>(differ) / static_cast<double>(total) : 0;
}

}  // namespace fifteen::testing
