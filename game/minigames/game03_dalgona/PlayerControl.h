#pragma once

#include <cstdint>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "game/shell/characters/Character.h"
#include "game/shell/components/BloodPS.h"

namespace Game3 {

// The player: chooses a tin with one tap, and is shot when the candy cracks or the time runs out.
class PlayerControl : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerControl> I;

    // Layers of the tins.
    std::uint32_t _layerSelect = 0;
    engine::Ref<engine::ParticleSystem> _fxBlood;
    engine::Ref<Plinkar::Character> character;
    engine::Ref<BloodPS> bloodPS;
    // Where the blood pool shows.
    engine::Ref<engine::Transform> body;
    bool _isActive = false;
    bool _isSelectDone = false;

    static constexpr float kRayLength = 100.f;
    static constexpr float kDieDelay = 0.5f;
    static constexpr float kPushForce = 100.f;
    static constexpr float kBloodPoolDelay = 1.f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Active();
    void Win();
    void Die();
    void Revive();
    void ShowHideShopCallback(bool show);

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace Game3
