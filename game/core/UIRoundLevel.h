#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

// "Round 2<tab>Level 5": the level just played, decided once at start.
class UIRoundLevel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _tmp;

    void Awake() override;
    void Start() override;
};
