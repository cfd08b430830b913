#pragma once

#include "engine/core/Core.h"
#include "engine/math/MathTypes.h"

class UIRoundBar;

// The round bar every lobby shows: the round's title and one node per level (as many as there are
// level scenes, so the longest list fits; nodes beyond the list hide themselves), in rows of eight.
class RoundBarBuilder {
public:
    static constexpr int kNodes = 15;
    static constexpr engine::Vector2 kSize{680, 130};

    // A bar of kSize, at `position` from the parent's `anchor` point (canvas units).
    static UIRoundBar* Build(const engine::Component* parent, engine::Vector2 anchor,
                             engine::Vector2 position);
};
