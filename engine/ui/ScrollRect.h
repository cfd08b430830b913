#pragma once

#include "engine/camera/Rect.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// Drags `content` about inside `viewport` (this element when unset). Elastic movement lets the content
// be pulled past its edges and springs it back over `elasticity` seconds; clamped movement never lets it
// past; inertia keeps it gliding after a release, slowing by decelerationRate per second.
// Normalised positions run from 0 (left, bottom) to 1 (right, top). Runs on unscaled time.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }

    Vector2 normalizedPosition() const;
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

protected:
    // A copy starts at rest, whatever the original was doing.
    void OnCloned() override;

private:
    RectTransform* view() const;
    // Content and view boxes in the viewport's local space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    bool ViewCollapsed() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalizedOnAxis(float value, int axis);
    float NormalizedOnAxis(int axis) const;

    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    Vector2 pointerStart_{0, 0};
    Vector2 contentStart_{0, 0};
    Vector2 prevPosition_{0, 0};
    Rect prevContentBounds_{};
    Rect prevViewBounds_{};
    bool hasPrev_ = false;
};

}  // namespace engine
