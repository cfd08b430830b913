// Attribution's outside texts: the paid media sources and the conversion data.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/services/AttributionData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    (void)AttributionData::NonOrganicSources(text, why);
    if (why.size() > 1000) std::abort();
    why.clear();
    (void)AttributionData::MediaSourceOf(text, why);
    if (why.size() > 1000) std::abort();
    return 0;
}
