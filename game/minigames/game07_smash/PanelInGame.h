#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/panels/PanelBase.h"

namespace Game7 {

// The heads-up display of play: the hits made against the goal, and the countdown.
class PanelInGame : public PanelBase {
public:
    engine::Ref<engine::Image> _fillProgress;
    engine::Ref<engine::Text> _tmpProgressValue;
    engine::Ref<engine::Text> _tmpTimeCounter;

    void UpdateUIProgress(int current, int total);
    void SetTimeCounter(const std::string& text);
};

}  // namespace Game7
