/*
 * Turns a press into a smash. Update passes the press position to TapAt, which casts a ray from
 * the camera against _layerSelect. On an open hole it moves and swings the hammer, closes the hole
 * and reports the hit to Game7Control.
 */
#include "game/minigames/game07_smash/PlayerControl.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/minigames/game07_smash/Game7Control.h"
#include "game/minigames/game07_smash/Hole.h"
#include "game/shell/sound/Sfx.h"

namespace Game7 {

void PlayerControl::Awake() {
    _camera = engine::Camera::main();
}

void PlayerControl::Update() {
    if (!_isActive || !engine::Input::GetMouseButtonDown(0)) return;
    TapAt(engine::Input::mousePosition());
}

bool PlayerControl::TapAt(engine::Vector2 screen) {
    engine::Camera* camera = _camera.get();
    if (!camera) return false;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(screen), kTapReach, _layerSelect);
    engine::GameObject* target = hit ? hit->gameObject() : nullptr;
    Hole* hole = target ? target->GetComponent<Hole>() : nullptr;
    // One opening gives one hit at most: Hit closes the hole, so a second press finds it shut.
    if (!hole || !hole->IsOpen()) return false;
    if (HammerControl* hammer = _hammerControl.get()) {
        hammer->transform()->SetPosition(hole->transform()->position() + _hammerOffset);
        hammer->Hit();
    }
    hole->Hit();
    if (Game7Control* control = Game7Control::I.get()) control->HitOne();
    Sfx::Haptic(platform::HapticPreset::LightImpact);
    return true;
}

}  // namespace Game7
