#pragma once

#include <string>

// Small game helpers.
class UtilGame {
public:
    // True when any current touch lies over a UI element (tested touch by touch, stopping at the first).
    static bool CheckTouchUI();

    // A random name of syllables (a consonant, then a vowel), the first consonant upper-cased whole:
    // one syllable for len up to 2, else ceil(len / 2).
    static std::string GenerateName(int len);
};
