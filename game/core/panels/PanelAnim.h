#pragma once

#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/panels/UIElementAnim.h"

// Plays a group of element animations without switching any object on or off.
class PanelAnim : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIElementAnim>> m_elementAnims;

    void Show(std::function<void()> callBack = {});
    void Hide(std::function<void()> callBack = {});
};
