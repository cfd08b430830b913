#pragma once

#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

// An element of a panel that animates in and out. The kinds: UIMove, UIScale, UIFade.
class UIElementAnim : public engine::Behaviour {
public:
    float m_duration = 0.2f;
    engine::TweenHandle m_tweener;

    float Duration() const { return m_duration; }
    void SetDuration(float duration) { m_duration = duration; }
    engine::TweenHandle Tweener() const { return m_tweener; }
    void SetTweener(engine::TweenHandle tweener) { m_tweener = tweener; }

    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Kills every tween of the element's transform, without completing.
    void OnDestroy() override;

    // Shows (or hides) every element in order and runs done when the longest is over, on the next
    // tween update when there are none. The wait belongs to owner and dies with it.
    static engine::TweenHandle PlayAll(const engine::Object* owner,
                                       const std::vector<engine::Ref<UIElementAnim>>& anims, bool show,
                                       std::function<void()> done);

protected:
    // Active itself and in the hierarchy.
    bool IsShown() const;
};
