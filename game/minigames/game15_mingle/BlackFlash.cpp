/*
 * Fades an image to black and back over twice the set time, one second by default, blocking
 * touches until the sequence completes.
 */
#include "game/minigames/game15_mingle/BlackFlash.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"

namespace Game15 {

void BlackFlash::Show() {
    engine::Image* img = image.get();
    if (!img) return;
    // A fade still running would fight the new one over the same colour.
    engine::Tween::Kill(img);
    img->raycastTarget = true;
    img->color = {0, 0, 0, 0};
    engine::Image* blocker = img;
    engine::Tween::Sequence(img)
        .Append(engine::Tween::Fade(img, 1.f, time).SetEase(ease))
        .Append(engine::Tween::Fade(img, 0.f, time).SetEase(ease))
        .OnComplete([blocker] { blocker->raycastTarget = false; });
}

}  // namespace Game15
