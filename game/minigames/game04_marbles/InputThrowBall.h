#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Game4 {

// The swipe area over the ball: a press on the ball released outside it throws, by the swipe from
// the ball to the release in canvas units (logical pixels of the 1080 x 1920 screen).
class InputThrowBall : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Transform> ballPos;
    engine::Ref<engine::RectTransform> ballRegion;
    engine::Ref<engine::GameObject> tutorial;
    bool ignore = false;
    engine::Event<engine::Vector3> onThrowEvent;

    // Places the region over the ball as the camera sees it, and shows it with the tutorial.
    void SetupBallRegion();

    // Bound to the region's pointer events.
    void OnPoiterDown(engine::PointerEventData& e);
    void OnPointerEnter(engine::PointerEventData& e);
    void OnPointerExit(engine::PointerEventData& e);
    void OnPoiterUp(engine::PointerEventData& e);

    // Screen pixels per logical pixel.
    float ScaleFactor() const;
};

}  // namespace Game4
