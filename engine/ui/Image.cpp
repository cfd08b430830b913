/*
 * Guards the fill amount and fits an image's box to its active sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // Tested first because std::clamp would let NaN through.
    if (std::isnan(amount)) {
        Log::Error("Image ", name(), ": fill amount is not a number; using 0");
        amount = 0;
    }
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

void Image::SetNativeSize() {
    const Sprite* s = SpriteRegistry::Find(activeSprite());
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    // With both anchors at one point, the size delta is the box's full size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(s->size);
}

}  // namespace engine
