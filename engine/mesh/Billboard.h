#pragma once

#include "engine/core/Component.h"

namespace engine {

// Keeps its object turned like the main camera (it copies the camera's rotation rather than
// looking at it), so text and sprites on it read the right way round. Turned just before drawing,
// after every camera has moved.
class Billboard : public Component {
public:
    Billboard() = default;
    Billboard(const Billboard& other) = default;

    void OnEnable() override;
    void OnDisable() override;

    // Turns the object to the main camera's rotation; nothing when there is no camera.
    void Face();
};

}  // namespace engine
