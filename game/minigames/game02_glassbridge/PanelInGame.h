#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "game/core/panels/PanelBase.h"

namespace Game2 {

// The heads-up display of play: the countdown and the tutorial hints.
class PanelInGame : public PanelBase {
public:
    engine::Ref<engine::Text> _tmpCountDown;
    engine::Ref<engine::GameObject> _tutObject;
    // The hint for the middle glass of a row of three.
    engine::Ref<engine::GameObject> _midHandTut;

    void SetTextCountDown(const std::string& text);
    void ShowTut(int lane);
    void HideTut();
};

}  // namespace Game2
