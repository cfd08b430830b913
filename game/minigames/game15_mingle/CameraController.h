#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Game15 {

enum class CamType { Start = 0, Play = 1, Room = 2 };

// Switches between the scene's virtual cameras: exactly one is active.
class CameraController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> camPos;

    void SetCameraType(CamType type);
    CamType Current() const { return _current; }

private:
    CamType _current = CamType::Start;
};

}  // namespace Game15
