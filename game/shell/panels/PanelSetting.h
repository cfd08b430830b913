#pragma once

#include "engine/core/Event.h"
#include "game/core/panels/PanelBase.h"

// The settings panel with the sound, music and haptics switches. Every opening and closing is
// announced, so the native ads can move out of its way.
class PanelSetting : public PanelBase {
public:
    // True when enabled, false when disabled.
    static inline engine::Event<bool> OnShowHide;

    void OnEnable() override { OnShowHide.Raise(true); }
    void OnDisable() override { OnShowHide.Raise(false); }
};
