/*
 * Turns a tap into a jump request and answers with a short green pulse, but only if the jump was
 * accepted.
 */
#include "game/minigames/game08_matrix/UIButtonShape.h"

#include "engine/tween/Tween.h"
#include "game/core/Log.h"
#include "game/minigames/game08_matrix/PlayerControl.h"

namespace Game8 {

void UIButtonShape::OnClick(int id) {
    if (id < 0 || id >= kShapeCount) {
        Log::Error("Game8.UIButtonShape: no shape with id ", id);
        return;
    }
    PlayerControl* player = PlayerControl::I.get();
    if (!player || !player->JumpToShape(static_cast<TypeShape>(id))) return;
    // A pulse cut short would leave the button enlarged, so the scale returns to 1 before the next
    // one.
    engine::Tween::Kill(transform());
    transform()->SetLocalScale({1, 1, 1});
    engine::Image* img = _img.get();
    if (img) img->color = engine::Color(0, 1, 0, 1);
    // Two yoyo loops of 0.125 s go up to 1.25 and back, 0.25 s in all.
    engine::Tween::Scale(transform(), kPulseScale, kPulseSeconds)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([held = _img] {
            if (engine::Image* i = held.get()) i->color = engine::Color::White();
        });
}

}  // namespace Game8
