#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/core/panels/PanelBase.h"

namespace Game12 {

// The heads-up display of the escape: the countdown board, and the tutorial that the play hides.
class PanelInGame : public PanelBase {
public:
    static inline engine::Ref<PanelInGame> I;

    engine::Ref<engine::Text> tmpCountDown;
    engine::Ref<engine::GameObject> tutObject;

    void Awake() override { I = this; }

    void HideTut();
    void ShowTut();
    void ShowTimeCountDownBoard();
    void SetTextCountDown(const std::string& text);
};

}  // namespace Game12
