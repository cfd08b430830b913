#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Code points of UTF-8 text; each byte of a broken sequence reads as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
// Length in UTF-16 code units, the way the game counts characters ("aé😀" is 4).
int Utf16Length(std::string_view text);

}  // namespace engine
