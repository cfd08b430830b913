#pragma once

#include <string>

// Small game helpers.
class UtilGame {
public:
    // A random name of syllables (a consonant, then a vowel), the first consonant upper-cased whole:
    // one syllable for len up to 2, else ceil(len / 2).
    static std::string GenerateName(int len);
};
