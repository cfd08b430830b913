#pragma once

#include <cstdint>

#include "engine/core/Core.h"

namespace Game11 {

// The aim marker at the knife's reach: it looks at the wall ahead and shows a circle where the knife
// would hold (plain wall) or a cross where it would glance off (stone). It rides on the climber, so
// only its depth is its own: just in front of the surface it sees.
class StickTarget : public engine::Behaviour {
public:
    std::uint32_t _layerCheck = 0;
    engine::Ref<engine::GameObject> _xObject;
    engine::Ref<engine::GameObject> _oObject;
    bool _isActive = false;
    bool _isCanStick = false;

    bool IsCanStick() const { return _isCanStick; }
    void SetActive(bool active);

    void Update() override;

    static constexpr float kRayLength = 5.f;
    static constexpr float kInFront = 0.1f;

private:
    void Show();
    // Until its ray has seen a surface the marker shows neither sign.
    bool _hasSeen = false;
};

}  // namespace Game11
