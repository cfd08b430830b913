/*
 * Scrolls by changing the content's anchored position, from drag events and from LateUpdate. A
 * drag stores where pointer and content began and works out each move from there, while LateUpdate
 * samples the velocity that later drives the glide. CalculateOffset is the shared measure of how
 * far the content is out of bounds, with both boxes taken in the view's local space. LateUpdate
 * ends by comparing boxes and position with the last recorded ones and raises onValueChanged on a
 * difference.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// How far an over-pulled edge moves: less and less as it is pulled further.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result levels off towards the view size: a pull of 100 in a view of 400 gives (1 - 1 /
    // 1.1375) * 400, about 48.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* v = view();
    return v ? v->rect() : Rect{};
}

bool ScrollRect::ViewCollapsed() const {
    const RectTransform* v = view();
    if (!v) return true;
    // A view scaled to nothing (a panel popping in from zero) has no inside to measure the content in.
    const auto corners = v->GetWorldCorners();
    const float w = glm::length(corners[3] - corners[0]), h = glm::length(corners[1] - corners[0]);
    // Lengths that are not finite count as collapsed too, which keeps them out of the scrolling
    // maths.
    return !(w > 1e-4f && h > 1e-4f && std::isfinite(w) && std::isfinite(h));
}

// The corners pass through world space, so the content's own scale and rotation are part of the
// box.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* c = content.get();
    const RectTransform* v = view();
    if (!c || !v) return {};
    const auto corners = c->GetWorldCorners();
    const Transform* vt = v->transform();
    Vector2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (const auto& w : corners) {
        const Vector2 p(vt->InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view is padded to the view's size around the content's pivot.
    Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
    const Rect vb = ViewBounds();
    const Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        const float excess = vb.size()[a] - size[a];
        if (excess > 0) {
            // Keeps the edge at the pivot in place. Content 100 high with pivot y 1 in a view of
            // 400 has an excess of 300; its centre drops by 150 and its top stays where it was.
            centre[a] -= excess * (pivot[a] - 0.5f);
            size[a] = vb.size()[a];
        }
    }
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// Returns the correction that brings the content, once moved by delta, back to its limits. If its
// left edge would land 20 inside the view's, offset.x is -20. ContentBounds pads the content to at
// least the view's size, so a gap opens on one side at a time.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect vb = ViewBounds();
    const Rect cb = ContentBounds();
    Vector2 lo = cb.min(), hi = cb.max();
    if (horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        if (lo.x > vb.xMin()) offset.x = vb.xMin() - lo.x;
        else if (hi.x < vb.xMax()) offset.x = vb.xMax() - hi.x;
    }
    if (vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        if (hi.y < vb.yMax()) offset.y = vb.yMax() - hi.y;
        else if (lo.y > vb.yMin()) offset.y = vb.yMin() - lo.y;
    }
    return offset;
}

// A position that is not finite is dropped, and a locked axis keeps its present value.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) p.x = current.x;
    if (!vertical) p.y = current.y;
    if (p != current) c->SetAnchoredPosition(p);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    const RectTransform* v = view();
    if (!isActiveAndEnabled() || !content || !v || ViewCollapsed()) return;
    // From where the finger went down, so the content stays under it.
    if (!v->ScreenPointToLocalPoint(e.pressPosition, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    const RectTransform* v = view();
    if (!dragging_ || !isActiveAndEnabled() || !content || !v) return;
    Vector2 local;
    if (!v->ScreenPointToLocalPoint(e.position, local)) return;
    // Measured from the start of the drag rather than step by step, so earlier clamping or rubber
    // banding does not add up.
    Vector2 position = contentStart_ + (local - pointerStart_);
    // ContentBounds reflects where the content is now, so the delta must be taken from the present
    // position.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect vb = ViewBounds();
        // The offset has just put the content on its limit; this gives back part of the pull.
        // Dragged 100 too far in a view of 400, it ends up about 48 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnCloned() {
    dragging_ = false;
    velocity_ = {0, 0};
    // Makes the copy's first LateUpdate record its state without raising onValueChanged.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c || ViewCollapsed()) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset({0, 0});
    if (!dragging_ && dt > 0 && (offset != Vector2{0, 0} || velocity_ != Vector2{0, 0})) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                // The target is the limit itself, and the current velocity is passed in, so a
                // glide runs into the spring without a jump.
                position[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, elasticity,
                                                Mathf::Infinity, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia) {
                // The power makes the slowing independent of frame rate: at 0.135 a speed of 1000
                // is down to 135 after one second, however many frames that took.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        // Has to follow the loop, since it corrects the position both axes have reached.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Needs the position recorded by the previous LateUpdate, so it must run before
        // prevPosition_ is replaced below.
        const Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        // Smooths out jerky fingers: a frame of 0.02 s closes a fifth of the gap, and one of 0.1 s
        // or more takes the fresh value whole.
        velocity_ += (fresh - velocity_) * std::min(1.f, dt * 10);
    }
    const Rect vb = ViewBounds(), cb = ContentBounds();
    const Vector2 position = c->anchoredPosition();
    if (!hasPrev_ || vb != prevViewBounds_ || cb != prevContentBounds_ || position != prevPosition_) {
        // The values stored next were read before this call, so content that a listener moves
        // raises the event again at the next update.
        if (hasPrev_) onValueChanged.Raise(normalizedPosition());
        prevViewBounds_ = vb;
        prevContentBounds_ = cb;
        prevPosition_ = position;
        hasPrev_ = true;
    }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    const Rect vb = ViewBounds(), cb = ContentBounds();
    const float hidden = cb.size()[axis] - vb.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0) return vb.min()[axis] > cb.min()[axis] ? 1.f : 0.f;
    // Content 1000 long in a view of 400 hides 600; with its lower edge 150 below the view's, the
    // position is 150 / 600 = 0.25.
    return (vb.min()[axis] - cb.min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    const Rect vb = ViewBounds(), cb = ContentBounds();
    const float hidden = cb.size()[axis] - vb.size()[axis];
    // The inverse of NormalizedOnAxis: 0.25 with 600 hidden puts the content's lower edge 150
    // below the view's.
    const float targetMin = vb.min()[axis] - value * hidden;
    Vector2 p = c->anchoredPosition();
    const float moved = p[axis] + targetMin - cb.min()[axis];
    // Moves of 0.01 or less are skipped, and they leave the velocity alone as well.
    if (std::isfinite(moved) && std::abs(moved - p[axis]) > 0.01f) {
        p[axis] = moved;
        c->SetAnchoredPosition(p);
        // A remaining glide would carry the content away from the position just set.
        velocity_[axis] = 0;
    }
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedOnAxis(x, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedOnAxis(y, 1); }
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedOnAxis(p.x, 0);
    SetNormalizedOnAxis(p.y, 1);
}

}  // namespace engine
