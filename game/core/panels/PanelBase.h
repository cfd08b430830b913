#pragma once

#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/core/panels/IActive.h"
#include "game/core/panels/UIElementAnim.h"

// Every panel of the game: shows by activating its object and playing its elements' entry
// animations, hides by playing their exit animations and deactivating its object after the longest.
// Completions run after the longest animation; they belong to the panel and never run once it is gone.
class PanelBase : public engine::Behaviour, public IActive {
public:
    PanelBase() = default;
    // A copy keeps its elements but no pending hide.
    PanelBase(const PanelBase& other)
        : Behaviour(other), IActive(other), m_elementAnims(other.m_elementAnims) {}

    // Set in the scene; may be empty.
    std::vector<engine::Ref<UIElementAnim>> m_elementAnims;

    // Showing again while a hide is still waiting cancels that hide: the panel stays shown and the
    // hide's completion does not run.
    void ActiveMe(std::function<void()> callBack = {}) override;
    void DeActiveMe(std::function<void()> callBack = {}) override;
    // Bound to buttons in the scenes.
    void PlayFXClick();

    // True while a DeActiveMe waits for its animations.
    bool IsHiding() const { return _hideWait.IsActive(); }

private:
    engine::TweenHandle _hideWait;
};
