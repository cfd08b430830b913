#pragma once

#include "engine/core/Core.h"

// The win effect that a level's camera (or its rig) carries as its first child: the confetti its
// builder puts there. Null when there is no camera or it carries nothing.
inline engine::GameObject* WinEffectOf(const engine::Component* camera) {
    if (!camera) return nullptr;
    const engine::Transform* rig = camera->transform();
    return rig->childCount() > 0 ? rig->GetChild(0)->gameObject() : nullptr;
}

// Switches the camera's win effect on.
inline void ShowWinEffect(const engine::Component* camera) {
    if (engine::GameObject* fx = WinEffectOf(camera)) fx->SetActive(true);
}
