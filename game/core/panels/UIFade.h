#pragma once

#include "engine/math/Easing.h"
#include "engine/ui/Image.h"
#include "game/core/panels/UIElementAnim.h"

// Fades the element's image in each time its panel shows. Hiding leaves it as it is.
class UIFade : public UIElementAnim {
public:
    engine::Color _hideValue{0, 0, 0, 0};
    engine::Color _showValue{0, 0, 0, 0};
    engine::Ease _ease = engine::Ease::Linear;
    engine::Ref<engine::Image> m_curImg;

    void Awake() override;
    void OnDisable() override;
    void Show() override;
    void Hide() override {}
};
