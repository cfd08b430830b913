#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "game/core/panels/PanelBase.h"

namespace Game8 {

// The heads-up display of play: the step countdown (the shape buttons and the booster sit on it too).
class PanelInGame : public PanelBase {
public:
    engine::Ref<engine::Text> _tmpTimeCounter;

    void SetTimeCounter(const std::string& text) {
        if (engine::Text* label = _tmpTimeCounter.get()) label->text = text;
    }
};

}  // namespace Game8
