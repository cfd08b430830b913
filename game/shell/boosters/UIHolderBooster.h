#pragma once

#include "engine/core/Core.h"

// The container of a level scene's pre-game booster offers. Taking one, or starting the level, hides
// them all.
class UIHolderBooster : public engine::Behaviour {
public:
    // The holder created last; null once it is destroyed.
    static UIHolderBooster* I() { return _instance.get(); }

    void Awake() override;
    void OnDestroy() override;

    void Hide();
    void Show();

private:
    static inline engine::Ref<UIHolderBooster> _instance;
};
