/*
 * Keeps one process-wide table of 32 layer names, seeded from the built-in list, and turns names
 * into numbers and bit masks by linear search.
 */
#include "engine/core/Layers.h"

namespace engine {
namespace {

std::array<std::string, Layers::kCount> BuiltIn() {
    std::array<std::string, Layers::kCount> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = BuiltIn();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots such as 3 hold empty strings, so an empty name would otherwise match one of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (Names()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    return layer >= 0 && layer < kCount ? Names()[static_cast<std::size_t>(layer)] : empty;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void Layers::ResetNames() { Names() = BuiltIn(); }

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t m = 0;
    // An unknown name gives -1, which Mask turns into 0 bits; "Water" (4) with "UI" (5) gives 16 |
    // 32 = 48.
    for (auto n : names) m |= Mask(NameToLayer(n));
    return m;
}

}  // namespace engine
