#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "game/core/panels/PanelBase.h"

namespace Game3 {

// The heads-up display of play: the countdown board, the tutorial and the warning sign.
class PanelInGame : public PanelBase {
public:
    static inline engine::Ref<PanelInGame> I;

    // Its parent object is the countdown board, hidden until the countdown starts.
    engine::Ref<engine::Text> _tmpCountDown;
    engine::Ref<engine::GameObject> _tutObject;
    engine::Ref<engine::GameObject> _warningObject;

    void Awake() override;
    void OnDestroy() override;

    void ShowTut();
    void HideTut();
    void ShowWarning();
    void HideWaring();
    void ShowTimeCountDownBoard();
    void SetTextCountDown(const std::string& text);
};

}  // namespace Game3
