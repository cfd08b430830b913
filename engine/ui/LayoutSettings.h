#pragma once

#include <array>
#include <cstddef>

namespace engine {

// The settings a layout component reads, as numbers, so that a canvas can tell whether any of them
// changed since its last layout.
class LayoutSettings {
public:
    LayoutSettings& Add(float value) {
        values_[count_++] = value;
        return *this;
    }
    template <class E>
    LayoutSettings& AddEnum(E value) {
        return Add(static_cast<float>(static_cast<int>(value)));
    }
    bool operator==(const LayoutSettings&) const = default;

private:
    std::array<float, 16> values_{};
    std::size_t count_ = 0;
};

}  // namespace engine
