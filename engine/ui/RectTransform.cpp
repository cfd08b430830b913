/*
 * Keeps an element's anchored placement and its Transform's local position in step, in both
 * directions. Edits to the box go through Change, which takes in any position written straight to
 * the Transform, applies the edit and writes the placement back. written_ holds the last agreed
 * position, so a difference from it reveals an outside write. Sync does the same from the topmost
 * element down, because a placement depends on the parent's box. The corner and point queries sync
 * first, then map through the event camera when the canvas is in world space.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// A root screen-space canvas: its box is the screen, whatever its own settings say.
const Canvas* OverlayRoot(const RectTransform& rt) {
    if (rt.parentRect()) return nullptr;
    const Canvas* c = rt.GetComponent<Canvas>();
    return c && c->renderMode == RenderMode::ScreenSpaceOverlay ? c : nullptr;
}

// Camera through which a world-space canvas is seen; null for screen space.
const Camera* ViewCamera(const RectTransform& rt) {
    const Canvas* c = rt.canvas();
    const Canvas* root = c ? c->rootCanvas() : nullptr;
    if (!root || root->renderMode != RenderMode::WorldSpace) return nullptr;
    return root->eventCamera();
}

// Asked separately from ViewCamera, whose null can also mean a world-space canvas that has no
// event camera.
bool IsWorldSpace(const RectTransform& rt) {
    const Canvas* c = rt.canvas();
    const Canvas* root = c ? c->rootCanvas() : nullptr;
    return root && root->renderMode == RenderMode::WorldSpace;
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

RectTransform* RectTransform::Create(std::string name, const Component* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    return go->AddComponent<RectTransform>();
}

// Looks at the direct parent only. Under an object without a RectTransform the element has no
// parent box and is sized and placed like a root.
RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject() ? gameObject()->parentObject() : nullptr;
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>(true) : nullptr; }

bool RectTransform::ParentBox(Rect& out) const {
    const RectTransform* parent = parentRect();
    if (!parent) return false;
    out = parent->rect();
    return true;
}

// The size is the anchors' share of the parent plus sizeDelta: a parent 400 wide, anchors 0.25 to
// 0.75 and sizeDelta -20 give 180, and a pivot of 0.5 puts the left edge at -90. Without a parent
// the anchors play no part.
Rect RectTransform::LocalRect(const Rect* parent) const {
    Vector2 size;
    if (!parent) {
        const Canvas* c = GetComponent<Canvas>();
        size = c && c->renderMode == RenderMode::ScreenSpaceOverlay ? c->screenSize() : sizeDelta_;
    } else {
        size = parent->size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    Rect parent;
    return ParentBox(parent) ? LocalRect(&parent) : LocalRect(nullptr);
}

// The point in the parent's local space from which anchored_ is measured, found by going the
// pivot's fraction along the anchor span. With a parent from -200 to 200, anchors 0.25 to 0.75 and
// pivot 0, it lies at -200 + 400 * 0.25 = -100.
Vector2 RectTransform::AnchorReference(const Rect* parent) const {
    if (!parent) return {0, 0};
    const Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent->min() + parent->size() * a;
}

bool RectTransform::ChangedSince(std::uint64_t stamp) const {
    return changedAt_ > stamp || transform()->localPosition() != written_;
}

// Works the placement out backwards from a moved Transform. It has to run before anchors or pivot
// change, since the reference point is computed from their current values. The fields it sets are
// mutable, so that getters can call it too.
void RectTransform::Adopt(const Rect* parent) const {
    const Vector3 lp = transform()->localPosition();
    if (lp == written_) return;
    // An overlay root is placed by its canvas, so its position says nothing about anchored_.
    if (parent || !OverlayRoot(*this)) anchored_ = Vector2(lp) - AnchorReference(parent);
    written_ = lp;
    Touch();
}

void RectTransform::WriteLocal(const Rect* parent) const {
    Transform* t = transform();
    if (!parent) {
        if (const Canvas* c = OverlayRoot(*this)) {
            c->FitToScreen();
            // Whatever position the canvas leaves is recorded as written, or the next Adopt would
            // take it for an outside move.
            if (written_ != t->localPosition()) {
                written_ = t->localPosition();
                Touch();
            }
            return;
        }
    }
    const Vector3 lp = t->localPosition();
    // The anchors decide only x and y; the depth is carried over from the Transform.
    const Vector3 target{AnchorReference(parent) + anchored_, lp.z};
    // An element already in place gets no Transform write and no new stamp.
    if (target != lp) t->SetLocalPosition(target);
    if (target != written_) Touch();
    written_ = target;
}

// Adopt comes first, because WriteLocal would overwrite a position set through the Transform with
// the old placement.
Rect RectTransform::SyncIn(const Rect* parent) const {
    Adopt(parent);
    WriteLocal(parent);
    return LocalRect(parent);
}

void RectTransform::Sync() const {
    SyncChain();
}

Rect RectTransform::SyncChain() const {
    // Top-down, so each element places itself in an up-to-date parent, each box computed once.
    const RectTransform* up = parentRect();
    if (!up) return SyncIn(nullptr);
    const Rect parent = up->SyncChain();
    return SyncIn(&parent);
}

template <class F>
void RectTransform::Change(F&& change) {
    Rect parent;
    const Rect* p = ParentBox(parent) ? &parent : nullptr;
    Adopt(p);
    // written_ is included because SetAnchoredPosition3D updates it when it changes the depth.
    const auto state = [this] {
        return std::tuple(anchorMin_, anchorMax_, pivot_, sizeDelta_, anchored_, written_);
    };
    // Taken after Adopt, which stamps its own change, so that only what the edit itself alters is
    // compared.
    const auto before = state();
    change(p);
    if (state() != before) Touch();
    WriteLocal(p);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v != anchorMin_) Change([&](const Rect*) { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
    if (v != anchorMax_) Change([&](const Rect*) { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min != anchorMin_ || max != anchorMax_) Change([&](const Rect*) {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

// anchored_ is kept, so the box shifts about its pivot point: with both anchors on one point and a
// width of 100, going from pivot x 0.5 to 0 moves the box 50 to the right.
void RectTransform::SetPivot(Vector2 v) {
    if (v != pivot_) Change([&](const Rect*) { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v != sizeDelta_) Change([&](const Rect*) { sizeDelta_ = v; });
}

// Takes in a pending Transform move first, so an element moved by a tween reports its new place.
Vector2 RectTransform::anchoredPosition() const {
    Rect parent;
    Adopt(ParentBox(parent) ? &parent : nullptr);
    return anchored_;
}

Vector3 RectTransform::anchoredPosition3D() const { return {anchoredPosition(), transform()->localPosition().z}; }

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Change([&](const Rect*) { anchored_ = p; });
}

void RectTransform::SetAnchoredPosition3D(Vector3 p) {
    Change([&](const Rect*) {
        anchored_ = Vector2(p);
        Transform* t = transform();
        const Vector3 lp = t->localPosition();
        // Only the depth is written here, with x and y still at the old placement; WriteLocal
        // moves those once the change has run.
        if (lp.z != p.z) t->SetLocalPosition({lp.x, lp.y, p.z});
        written_ = t->localPosition();
    });
}

void RectTransform::SetAnchoredPositionX(float x) {
    Vector2 p = anchoredPosition();
    p.x = x;
    SetAnchoredPosition(p);
}

void RectTransform::SetAnchoredPositionY(float y) {
    Vector2 p = anchoredPosition();
    p.y = y;
    SetAnchoredPosition(p);
}

void RectTransform::SetAnchoredPositionZ(float z) {
    Vector3 p = anchoredPosition3D();
    p.z = z;
    SetAnchoredPosition3D(p);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2{1, 1} - pivot_); }

// Moves the lower-left corner and leaves the upper-right where it is. With anchored 0, sizeDelta
// 100 and pivot 0.5, going from -50 to -30 gives sizeDelta 80 and anchored 10, so offsetMax is
// still 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    Change([&](const Rect*) {
        sizeDelta_ -= offset;
        anchored_ += offset * (Vector2{1, 1} - pivot_);
    });
}

// The mirror case: the pivot's own share of the growth goes into the position, which holds the
// lower-left corner still.
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    Change([&](const Rect*) {
        sizeDelta_ += offset;
        anchored_ += offset * pivot_;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Rect parent;
    const Vector2 parentSize = ParentBox(parent) ? parent.size() : Vector2{0, 0};
    Vector2 d = sizeDelta_;
    // Solves the size formula of LocalRect for sizeDelta: 200 long in a parent of 300 with anchors
    // 0 to 1 needs 200 - 300 = -100.
    d[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(d);
}

// Works for whatever pivot is set: the reference point then lies at the pivot's fraction of the
// parent, so a zero offset lines up all the edges.
void RectTransform::Stretch() {
    Change([&](const Rect*) {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
        anchored_ = {0, 0};
    });
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // rect() only computes the box; the Transforms up the chain must be current before its corners
    // are taken to world space.
    Sync();
    const Rect r = rect();
    const Transform* t = transform();
    return {t->TransformPoint({r.xMin(), r.yMin(), 0}), t->TransformPoint({r.xMin(), r.yMax(), 0}),
            t->TransformPoint({r.xMax(), r.yMax(), 0}), t->TransformPoint({r.xMax(), r.yMin(), 0})};
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
    const auto world = GetWorldCorners();
    std::array<Vector2, 4> out{};
    const Camera* cam = ViewCamera(*this);
    for (std::size_t i = 0; i < 4; ++i) out[i] = cam ? Vector2(cam->WorldToScreenPoint(world[i])) : Vector2(world[i]);
    return out;
}

Rect RectTransform::screenRect() const {
    const auto c = GetScreenCorners();
    Vector2 lo = c[0], hi = c[0];
    for (const auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

Vector2 RectTransform::screenPosition() const {
    Sync();
    const Vector3 p = transform()->position();
    const Camera* cam = ViewCamera(*this);
    return cam ? Vector2(cam->WorldToScreenPoint(p)) : Vector2(p);
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    if (IsWorldSpace(*this)) {
        // Through the camera: the point must fall on the box's plane in front of the camera.
        Vector2 local;
        return ScreenPointToLocalPoint(point, local) && rect().Contains(local);
    }
    const auto c = GetScreenCorners();
    // Inside a convex quad: on the same side of all four edges (edges count as inside).
    const float area = Cross(c[2] - c[0], c[3] - c[1]);
    // The cross product of the diagonals is twice the signed area. A box scaled to nothing, or
    // seen edge-on, has no inside to hit.
    if (std::abs(area) < 1e-6f) return false;
    // The corners run clockwise, but a mirrored element reverses them; the sign makes one test
    // serve both.
    const float sign = area > 0 ? 1.f : -1.f;
    // The tolerance grows with the box. At 100 by 50 the product is 10000 and the slack 1, which
    // is 0.01 pixel outside an edge 100 long.
    const float slack = -1e-4f * std::abs(area);
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 a = c[i], b = c[(i + 1) % 4];
        if (sign * Cross(b - a, point - a) < slack) return false;
    }
    return true;
}

// `local` is written only on success, so the result must be tested before it is used.
bool RectTransform::ScreenPointToLocalPoint(Vector2 point, Vector2& local) const {
    Sync();
    const Transform* t = transform();
    if (IsWorldSpace(*this)) {
        const Camera* cam = ViewCamera(*this);
        if (!cam) return false;
        const Ray ray = cam->ScreenPointToRay(point);
        const Vector3 n = t->forward();
        const float denom = glm::dot(n, ray.direction);
        if (std::abs(denom) < 1e-6f) return false;
        // Distance along the ray to the plane through the pivot. A negative one puts the plane
        // behind the ray's start.
        const float dist = glm::dot(t->position() - ray.origin, n) / denom;
        if (dist < 0) return false;
        local = Vector2(t->InverseTransformPoint(ray.GetPoint(dist)));
        return true;
    }
    // World units are pixels here, so the point only needs the element's own depth to be taken
    // into local space.
    local = Vector2(t->InverseTransformPoint({point.x, point.y, t->position().z}));
    return true;
}

void RectTransform::SetScreenPosition(Vector2 point) {
    const RectTransform* parent = parentRect();
    if (!parent) {
        if (OverlayRoot(*this)) return;  // a screen-space root always covers the screen
        const Vector3 p = transform()->position();
        // Any other root takes the point as world x and y. This bypasses anchored_, which follows
        // at the next Adopt.
        transform()->SetPosition({point.x, point.y, p.z});
        return;
    }
    Vector2 local;
    if (!parent->ScreenPointToLocalPoint(point, local)) {
        Log::Warning("RectTransform ", name(), ": screen point (", point.x, ", ", point.y,
                     ") does not map onto the canvas; not moved");
        return;
    }
    // Both points are in the parent's local space, so their difference is the anchored position.
    Change([&](const Rect* p) { anchored_ = local - AnchorReference(p); });
}

}  // namespace engine
