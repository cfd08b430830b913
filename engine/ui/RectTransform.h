#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/camera/Rect.h"
#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Canvas;

// The box of a UI element, beside its object's Transform. The parent's box and the anchors give the
// element's box; anchoredPosition places the pivot relative to the anchors' reference point, and the
// Transform's local position is kept equal to that placement (x, y), with z as the depth. The
// Transform still holds the local rotation (about the view axis for screen UI) and the local scale.
// Writing the Transform's position directly (a tween, a world move) is also honoured: the anchored
// position follows it.
//
// Under a screen-space canvas world units are screen pixels, so world corners are screen points.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // A new active object with a RectTransform under parent (any component of the parent object), or at
    // the root of the active scene.
    static RectTransform* Create(std::string name, const Component* parent = nullptr);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);

    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition(Vector2 p);
    void SetAnchoredPosition3D(Vector3 p);
    void SetAnchoredPositionX(float x);
    void SetAnchoredPositionY(float y);
    void SetAnchoredPositionZ(float z);

    // Edges relative to the anchors: lower-left and upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The box in local space, relative to the pivot.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Makes the box `size` long on the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Fills the parent's box exactly.
    void Stretch();

    RectTransform* parentRect() const;
    // The nearest canvas at or above this element (enabled or not); null outside any canvas.
    Canvas* canvas() const;

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // World corners seen on the screen: as they are under a screen-space canvas, through the canvas's
    // camera under a world-space one.
    std::array<Vector2, 4> GetScreenCorners() const;
    // The bounding box of the screen corners.
    Rect screenRect() const;
    // The pivot's screen point.
    Vector2 screenPosition() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The screen point in this box's local space (relative to the pivot); false when the point cannot be
    // mapped (a world-space canvas seen edge-on or with no camera).
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const;
    // Moves the element so that its pivot lies on the screen point, keeping its depth.
    void SetScreenPosition(Vector2 screenPoint);

    // Brings the Transforms of this element and its parents in line with their boxes.
    void Sync() const;
    // The same for this element alone, inside its parent's box (null when it has no parent element),
    // for a walk down the tree that has just synced the parent; returns this element's box.
    Rect SyncIn(const Rect* parentBox) const;

    // Every change to any element's box or placement takes the next stamp: a setter that changed a
    // value, a Transform write taken in, a placement written out.
    static std::uint64_t changeStamp() { return changes_; }
    // This element changed after the stamp, or its Transform was moved since it was last taken in.
    bool ChangedSince(std::uint64_t stamp) const;

private:
    // The helpers take the parent's box (null for a root), so a walk down the tree computes each box once.
    Rect LocalRect(const Rect* parent) const;
    Vector2 AnchorReference(const Rect* parent) const;
    void Adopt(const Rect* parent) const;
    void WriteLocal(const Rect* parent) const;
    bool ParentBox(Rect& out) const;
    Rect SyncChain() const;
    // Runs a change to the box or placement: takes in Transform writes first, writes the result after.
    template <class F>
    void Change(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchored_{0, 0};
    // The local position last written, to notice writes made through the Transform.
    mutable Vector3 written_{0, 0, 0};
    mutable std::uint64_t changedAt_ = 0;
    static inline std::uint64_t changes_ = 0;
    void Touch() const { changedAt_ = ++changes_; }
};

}  // namespace engine
