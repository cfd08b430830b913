#include "game/minigames/game15_mingle/RoomRotation.h"

#include "engine/tween/Tween.h"

namespace Game15 {

void RoomRotation::Rotate(float turn, float time) {
    _turn.Kill();
    _turn = engine::Tween::Rotate(transform(), {0, turn * 360.f, 0}, time, engine::RotateMode::WorldAxisAdd)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete([this] {
                    if (onStopped) onStopped();
                });
}

void RoomRotation::StopRotate() {
    engine::Tween::Kill(transform());
}

void RoomRotation::Settle() {
    if (_turn.IsActive()) _turn.Complete();
}

}  // namespace Game15
