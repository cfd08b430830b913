#pragma once

#include "engine/core/Core.h"
#include "game/core/panels/PanelBase.h"
#include "game/minigames/game10_balance/UITapButton.h"

namespace Game10 {

// The heads-up display of the walk: the balance gauge and the two tap buttons.
class PanelInGame : public PanelBase {
public:
    engine::Ref<engine::Transform> _pointBar;
    // The needle's angle at balance 0 and at balance 1.
    engine::Vector2 _rangePoint{80, -80};
    engine::Ref<UITapButton> _uITapLeft;
    engine::Ref<UITapButton> _uITapRight;

    UITapButton* UITapLeft() const { return _uITapLeft.get(); }
    UITapButton* UITapRight() const { return _uITapRight.get(); }

    void UpdateValueBar(float value);
};

}  // namespace Game10
