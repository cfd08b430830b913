/*
 * Builds UI tweens out of the generic To<T>: each function refuses a null argument, wraps the
 * component in a Ref, and passes a getter, a setter and the end value. The lambdas test the Ref at
 * every call, so a tween that outlives its component reads a zero value and writes nothing.
 * Graphics, groups, images and sliders are their own tween target, while the RectTransform
 * functions register under rect->transform().
 */
#include "engine/ui/UiTweens.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine::Tween {

namespace {

// The target stays reachable only through a handle: it may be destroyed while the tween runs.
template <class T>
Ref<T> Handle(T* t) {
    // The lambdas capture this Ref by value, because the local copy in each function is gone by
    // the time the tween runs.
    return Ref<T>(t);
}

// With the default rounding mode, halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4. Snapping is applied to each written value, so the movement itself goes in whole steps.
float Snap(float v, bool snapping) { return snapping ? std::nearbyint(v) : v; }
Vector2 Snap(Vector2 v, bool snapping) { return snapping ? Vector2{std::nearbyint(v.x), std::nearbyint(v.y)} : v; }
Vector3 Snap(Vector3 v, bool snapping) {
    return snapping ? Vector3{std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)} : v;
}

}  // namespace

TweenHandle Fade(Graphic* graphic, float to, float duration) {
    if (!graphic) return detail::Refuse("Fade needs a graphic");
    auto g = Handle(graphic);
    return To<float>(graphic, [g] { return g ? g->alpha() : 0.f; }, [g](float a) { if (g) g->SetAlpha(a); }, to, duration);
}

TweenHandle Fade(CanvasGroup* group, float to, float duration) {
    if (!group) return detail::Refuse("Fade needs a canvas group");
    auto g = Handle(group);
    // Here alpha is a plain field of the group, so it is assigned directly instead of through a
    // setter as for a graphic.
    return To<float>(group, [g] { return g ? g->alpha : 0.f; }, [g](float a) { if (g) g->alpha = a; }, to, duration);
}

TweenHandle ColorTo(Graphic* graphic, const Color& to, float duration) {
    if (!graphic) return detail::Refuse("ColorTo needs a graphic");
    auto g = Handle(graphic);
    // Each write replaces the whole color, so another tween changing part of the same color at the
    // same time would be overwritten.
    return To<Color>(graphic, [g] { return g ? g->color : Color{}; }, [g](Color c) { if (g) g->color = c; }, to, duration);
}

TweenHandle FillAmount(Image* image, float to, float duration) {
    if (!image) return detail::Refuse("FillAmount needs an image");
    auto i = Handle(image);
    return To<float>(image, [i] { return i ? i->fillAmount() : 0.f; }, [i](float f) { if (i) i->SetFillAmount(f); }, to,
                     duration);
}

TweenHandle SliderValue(Slider* slider, float to, float duration, bool snapping) {
    if (!slider) return detail::Refuse("SliderValue needs a slider");
    auto s = Handle(slider);
    // Snapping moves the slider in whole units. From 0 to 1 it stays at 0 up to 0.5 and jumps to 1
    // just above that.
    return To<float>(slider, [s] { return s ? s->value() : 0.f; },
                     [s, snapping](float v) { if (s) s->SetValue(Snap(v, snapping)); }, to, duration);
}

TweenHandle AnchorPos(RectTransform* rect, const Vector2& to, float duration, bool snapping) {
    if (!rect) return detail::Refuse("AnchorPos needs a rect transform");
    auto r = Handle(rect);
    // The target is the Transform, not the RectTransform the lambdas write to, so a kill by
    // transform reaches this tween too.
    return To<Vector2>(rect->transform(), [r] { return r ? r->anchoredPosition() : Vector2{}; },
                       [r, snapping](Vector2 p) { if (r) r->SetAnchoredPosition(Snap(p, snapping)); }, to, duration);
}

TweenHandle AnchorPos3D(RectTransform* rect, const Vector3& to, float duration, bool snapping) {
    if (!rect) return detail::Refuse("AnchorPos3D needs a rect transform");
    auto r = Handle(rect);
    return To<Vector3>(rect->transform(), [r] { return r ? r->anchoredPosition3D() : Vector3{}; },
                       [r, snapping](Vector3 p) { if (r) r->SetAnchoredPosition3D(Snap(p, snapping)); }, to, duration);
}

TweenHandle AnchorPosX(RectTransform* rect, float to, float duration, bool snapping) {
    if (!rect) return detail::Refuse("AnchorPosX needs a rect transform");
    auto r = Handle(rect);
    // Reads and writes x alone, so it can be paired with AnchorPosY, each with its own duration.
    return To<float>(rect->transform(), [r] { return r ? r->anchoredPosition().x : 0.f; },
                     [r, snapping](float x) { if (r) r->SetAnchoredPositionX(Snap(x, snapping)); }, to, duration);
}

TweenHandle AnchorPosY(RectTransform* rect, float to, float duration, bool snapping) {
    if (!rect) return detail::Refuse("AnchorPosY needs a rect transform");
    auto r = Handle(rect);
    return To<float>(rect->transform(), [r] { return r ? r->anchoredPosition().y : 0.f; },
                     [r, snapping](float y) { if (r) r->SetAnchoredPositionY(Snap(y, snapping)); }, to, duration);
}

TweenHandle SizeDelta(RectTransform* rect, const Vector2& to, float duration, bool snapping) {
    if (!rect) return detail::Refuse("SizeDelta needs a rect transform");
    auto r = Handle(rect);
    // Changes the size, yet is registered under the Transform like the moves, so killing by
    // transform stops it as well.
    return To<Vector2>(rect->transform(), [r] { return r ? r->sizeDelta() : Vector2{}; },
                       [r, snapping](Vector2 s) { if (r) r->SetSizeDelta(Snap(s, snapping)); }, to, duration);
}

}  // namespace engine::Tween
