/*
 * Holds the mask objects of a character and selects which one is visible, by enum value or by
 * plain number.
 */
#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Tukkan {

class CharacterMask : public engine::Behaviour {
public:
    enum class MaskType { None, Boss, Deer, Eagle, Panther, Circle, Cross, Square, Triangle };
    static constexpr int kMaskTypeCount = 9;

    // In MaskType order without None: Boss is at index 0.
    std::vector<engine::Ref<engine::GameObject>> maskObjects;

    // Clamped to 0..9; 9 shows none.
    void SetMask(int mask);
    void SetMask(MaskType mask);
    void RandomMask();
};

}  // namespace Tukkan
