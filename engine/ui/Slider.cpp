/*
 * Keeps a number inside a range and converts between it, the pointer's position and the anchors of
 * a fill and a handle. A press or drag goes through UpdateDrag, which finds a fraction from 0 to
 * 1, and on to Set, which clamps, stores, redraws and last raises the event. The range and
 * whole-number setters also end in Set, so the stored value is fitted again when a limit changes.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

float Slider::Clamp(float v) const {
    if (std::isnan(v)) {
        Log::Error("Slider ", name(), ": value is not a number; using the minimum");
        v = min_;
    }
    // The limits may be given in either order, while std::clamp needs the lower one first.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? Mathf::Round(v) : v;
}

float Slider::normalizedValue() const {
    return max_ == min_ ? 0.f : Mathf::InverseLerp(min_, max_, value_);
}

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Redrawn even when the value is unchanged, because a new limit moves the handle: value 5 sits
    // at 0.5 of 0 to 10 but at 0.25 of 0 to 20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetNormalizedValue(float n) { Set(Mathf::Lerp(min_, max_, n), true); }

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Image* image = fill->GetComponent<Image>();
        if (image && image->type == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else {
            // Only one edge on the slider's axis moves: at n = 0.3 a left-to-right fill spans 0 to
            // 0.3 and a right-to-left one 0.7 to 1.
            Vector2 lo{0, 0}, hi{1, 1};
            if (reversed()) lo[a] = 1 - n;
            else hi[a] = n;
            fill->SetAnchors(lo, hi);
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        // Both anchors on the axis meet at the value, while those on the other axis keep what the
        // layout gave them.
        lo[a] = hi[a] = reversed() ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // Along the box the handle moves in (or the fill's, or the slider's own).
    const RectTransform* area = nullptr;
    if (const RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area)
        if (const RectTransform* f = fillRect.get()) area = f->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Vector2 local;
    if (!area->ScreenPointToLocalPoint(e.position, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    if (r.size()[a] <= 0) return;
    // The local point is relative to the pivot, so the box's minimum is taken off first: in a box
    // from -50 to 50, a point at 25 gives 0.75, or 0.25 when reversed.
    const float t = Mathf::Clamp01((local[a] - r.min()[a]) / r.size()[a]);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base records the press even when the slider is not interactable; only the change of
    // value is held back.
    Selectable::OnPointerDown(e);
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
