/*
 * Shows the numbers that Game9Control pushes to it and keeps no game state of its own. A display
 * part that is not assigned is skipped, so the rest still updates.
 */
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/panels/PanelBase.h"

namespace Game9 {

// The heads-up display of play: the kills against the goal and the countdown.
class PanelInGame : public PanelBase {
public:
    engine::Ref<engine::Image> _fillProgress;
    engine::Ref<engine::Text> _tmpProgressValue;
    engine::Ref<engine::Text> _tmpTimeCounter;

    void UpdateUIProgress(int current, int total) {
        // The cast avoids whole-number division: 3 of 8 kills fills 0.375 of the bar, not 0. A
        // total of zero or less gives an empty bar instead of a division by zero.
        if (engine::Image* fill = _fillProgress.get())
            fill->SetFillAmount(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.f);
        if (engine::Text* value = _tmpProgressValue.get())
            value->text = std::to_string(current) + "/" + std::to_string(total);
    }
    void SetTimeCounter(const std::string& text) {
        if (engine::Text* label = _tmpTimeCounter.get()) label->text = text;
    }
};

}  // namespace Game9
