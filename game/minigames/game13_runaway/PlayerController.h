#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Joystick.h"
#include "game/core/Singleton.h"

namespace Game13 {

// The player's input: a held screen runs the crowd, the joystick's horizontal axis steers it.
class PlayerController : public Singleton<PlayerController> {
public:
    PlayerController() { m_IsNeedDestroy = true; }

    engine::Ref<engine::Joystick> joystick;
    float speedForward = 6.f;
    float maxAngleRotate = 60.f;
    engine::Vector2 LimitHorizontal{-3, 3};
    bool IsActive = false;
    bool ManualMove = false;
    engine::Ref<engine::Transform> Body;

    float SpeedForward() const { return speedForward; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Active() { IsActive = true; }
    void Die() { IsActive = false; }
    void OnRevive() { IsActive = true; }

    // The direction the crowd runs for a joystick value h in -1..1.
    engine::Vector3 Direction(float h) const;
    // A finger on the screen or the mouse button down.
    static bool IsScreenHeld();
};

}  // namespace Game13
