/*
 * Starts a group of element animations together and times their end with one separate tween, so
 * the elements need not report back.
 */
#include "game/core/panels/UIElementAnim.h"

#include <algorithm>

void UIElementAnim::OnDestroy() {
    engine::Tween::Kill(transform());
}

bool UIElementAnim::IsShown() const {
    return gameObject()->activeSelf() && gameObject()->activeInHierarchy();
}

engine::TweenHandle UIElementAnim::PlayAll(const engine::Object* owner,
                                           const std::vector<engine::Ref<UIElementAnim>>& anims, bool show,
                                           std::function<void()> done) {
    float longest = 0.f;
    for (const auto& ref : anims) {
        auto* anim = ref.get();
        if (!anim) continue;
        // Counted even when the element plays nothing, as UIFade does on hiding.
        longest = std::max(longest, anim->m_duration);
        if (show)
            anim->Show();
        else
            anim->Hide();
    }
    // The value is ignored; the tween is only a timer. Durations of 0.2 and 0.5 give a wait of
    // 0.5.
    auto wait = engine::Tween::Value<float>(owner, 0.f, longest, longest, [](float) {});
    if (done) wait.OnComplete(std::move(done));
    return wait;
}
