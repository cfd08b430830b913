#pragma once

#include "engine/core/Core.h"
#include "engine/mesh/MeshRenderer.h"

namespace Game2 {

// One glass panel of a row. It is broken while its object is inactive: rays and bots pass it by.
class StepObject : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> _meshRenderer;

    bool IsTrueMove() const { return _isTrueMove; }
    bool IsBroken() const { return !gameObject()->activeSelf(); }

    void Awake() override;

    // Sets whether this glass holds; a true one shows the true material.
    void Init(bool isTrue);
    void HideTrueMove();
    void EnableJump();
    void DisableJump();
    void Break(bool isPlaySound, bool isPlayEff);
    // Stands again, in the magic material.
    void ToMagicBlock();
    // Stands again in the resting material (a revive after the clock ran out).
    void Restore();

private:
    void Paint(const engine::MaterialPtr& material);

    bool _isTrueMove = false;
};

}  // namespace Game2
