/*
 * Holds the hat objects of a character and selects which one is visible, by enum value or by plain
 * number.
 */
#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Tukkan {

class CharacterHat : public engine::Behaviour {
public:
    // None, then Hat1 to Hat25.
    enum class HatType {
        None, Hat1, Hat2, Hat3, Hat4, Hat5, Hat6, Hat7, Hat8, Hat9, Hat10, Hat11, Hat12, Hat13,
        Hat14, Hat15, Hat16, Hat17, Hat18, Hat19, Hat20, Hat21, Hat22, Hat23, Hat24, Hat25,
    };
    // Counts None as well, so it is one more than the 25 hats.
    static constexpr int kHatTypeCount = 26;

    // In HatType order without None: Hat1 is at index 0.
    std::vector<engine::Ref<engine::GameObject>> hatObjects;

    // Clamped to 0..26; 26 shows none.
    void SetHat(int hat);
    void SetHat(HatType hat);
    void RandomHat();
};

}  // namespace Tukkan
