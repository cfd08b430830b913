#pragma once

#include <cstdint>

#include "engine/core/Core.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"

// The player's coins: counts up to the new amount and pulses its coin icon on every change.
class UICoinBoard : public engine::Behaviour {
public:
    UICoinBoard() = default;
    // A copy keeps the scene settings; its tweens stay with the original.
    UICoinBoard(const UICoinBoard& other)
        : Behaviour(other), _tmp(other._tmp), _coinObject(other._coinObject), _oldCoin(other._oldCoin) {}

    static constexpr float kCountSeconds = 1.f;
    static constexpr float kPulseScale = 1.15f;
    static constexpr float kPulseSeconds = 0.15f;

    // Set in the scene.
    engine::Ref<engine::Text> _tmp;
    engine::Ref<engine::Transform> _coinObject;
    // The count shown last.
    std::int64_t _oldCoin = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateText(bool isAnim);
    void OnUpdateCoin();

private:
    void Show(std::int64_t coin);

    engine::TweenHandle _count;
    engine::TweenHandle _pulse;
    engine::Vector3 _iconRest{1, 1, 1};
};
