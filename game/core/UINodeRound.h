#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/core/UIRoundBar.h"

// One level of the round bar: its number and the look of its status.
class UINodeRound : public engine::Behaviour {
public:
    // Set in the scene: one child object per status, and the number label.
    engine::Ref<engine::GameObject> goPlaying;
    engine::Ref<engine::GameObject> goPass;
    engine::Ref<engine::GameObject> goFailure;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::Text> tmpRound;

    void Setup(int round, UIRoundBar::Status status);
};
