#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace Game4 {

// One side's balls: a dot per ball, whose first child marks a ball not yet thrown, and the balls
// of that side lying in the hole.
class UIProgressCountBall : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> _allDots;
    engine::Ref<engine::Text> _scoreText;

    // The first `total` dots shown, each with its ball still to throw.
    void Show(int total);
    // The first `total` dots shown, the first `thrown` of them thrown.
    void Show(int total, int thrown);
    // That dot's ball is thrown.
    void UpdateUI(int index);
    void SetScore(int score);

    // Whether the dot at index is shown with its ball still to throw.
    bool IsShown(int index) const;
    bool IsMarked(int index) const;
};

}  // namespace Game4
