#pragma once

// Where the start button reaches the scene's pre-game booster holder (UIHolderBooster.I.Hide()).
class BoosterHolderSeam {
public:
    // Hides the scene's booster holder when there is one; nothing otherwise.
    static void HideIfPresent();
};
