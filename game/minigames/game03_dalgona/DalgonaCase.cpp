/*
 * Opens a tin and hands its candy to the needle. Active starts the lid sliding, asks Game3Control
 * for a random candy, lays it at the tin's own position and rebuilds its spline there. The
 * needle's Init is passed to the camera zoom as a callback, or runs at once when there is no
 * camera.
 */
#include "game/minigames/game03_dalgona/DalgonaCase.h"

#include "engine/tween/Tween.h"
#include "game/core/Log.h"
#include "game/minigames/game03_dalgona/CameraControl.h"
#include "game/minigames/game03_dalgona/DalgonaTuning.h"
#include "game/minigames/game03_dalgona/Game3Control.h"

namespace Game3 {

void DalgonaCase::Active() {
    const engine::Vector3 at = transform()->position();
    if (engine::GameObject* cover = _cover.get()) {
        // The lid leaves on the side where the tin stands: x = -1.25 sends it to -10, while x = 0
        // or more sends it to +10.
        const float x = at.x >= 0.f ? DalgonaTuning::kCoverSlide : -DalgonaTuning::kCoverSlide;
        engine::Tween::MoveX(cover->transform(), x, DalgonaTuning::kCoverTime)
            .OnComplete([lid = engine::Ref<engine::GameObject>(cover)] {
                if (engine::GameObject* c = lid.get()) c->SetActive(false);
            });
    }

    Game3Control* control = Game3Control::I.get();
    Dalgona* candy = control ? control->GetDalgona() : nullptr;
    if (!candy) {
        Log::Error("DalgonaCase: no candy to lay in the tin ", gameObject()->name());
        return;
    }
    candy->gameObject()->SetActive(true);
    candy->transform()->SetPosition(at);
    if (engine::SplinePath* spline = candy->Spline()) spline->Rebuild();

    // Needle and candy are held as Refs and looked up again when the callback runs, since either
    // may be gone by then.
    auto init = [needle = control->_needleControl, shape = engine::Ref<Dalgona>(candy), at] {
        if (NeedleControl* n = needle.get()) n->Init(shape.get(), at);
    };
    if (CameraControl* camera = CameraControl::I())
        camera->ZoomToPos(at, DalgonaTuning::kZoomTime, init);
    else
        init();
}

}  // namespace Game3
