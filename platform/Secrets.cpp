/*
 * Keeps one process-wide list of values and replaces their occurrences in a copy of the text with
 * kMask. Registration keeps the list free of empty values and duplicates and sorted by length, and
 * the masking loop relies on this.
 */
#include "platform/Secrets.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

std::vector<std::string>& Values() {
    static std::vector<std::string> values;
    return values;
}

}  // namespace

void Secrets::Register(std::string_view value) {
    // An empty string is found at every position, so Mask would insert kMask without end.
    if (value.empty()) return;
    auto& all = Values();
    if (std::find(all.begin(), all.end(), value) != all.end()) return;
    all.emplace_back(value);
    // Longest first, so a value that contains another is masked whole.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

std::string Secrets::Mask(std::string_view text) {
    std::string out(text);
    for (const auto& secret : Values()) {
        std::size_t at = 0;
        while ((at = out.find(secret, at)) != std::string::npos) {
            out.replace(at, secret.size(), kMask);
            // Continues after the mask, so the inserted text is not searched again for this value.
            at += kMask.size();
        }
    }
    return out;
}

bool Secrets::Contains(std::string_view text) {
    for (const auto& secret : Values())
        if (text.find(secret) != std::string_view::npos) return true;
    return false;
}

void Secrets::Clear() { Values().clear(); }

}  // namespace platform
