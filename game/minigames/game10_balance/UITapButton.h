#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game10_balance/TypeBool.h"

namespace Game10 {

// One of the two tap buttons: bright when it is the one that corrects the balance, dimmed otherwise,
// and a pulse for every tap on its side.
class UITapButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _blurObject;
    TypeBool _isHighLight = TypeBool::None;

    static constexpr float kDimScale = 0.85f;

    void ShowTap();
    void HightlightTap();
    void UnHightlightTap();
};

}  // namespace Game10
