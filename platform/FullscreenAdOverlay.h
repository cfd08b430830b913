#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

// The desktop's full-screen ad: a dark screen above every canvas with the ad's format and a countdown,
// shown while the ad mediation stand-in has a full-screen placeholder up.
class FullscreenAdOverlay : public engine::Behaviour {
public:
    // The overlay of the run, made on first use in the persistent scene.
    static FullscreenAdOverlay& Ensure();

    engine::Ref<engine::Image> _screen;
    engine::Ref<engine::Text> _caption;

    void LateUpdate() override;
    // Brings the overlay in line with the placeholder now (also while no frame runs).
    void Refresh();

private:
    static inline engine::Ref<FullscreenAdOverlay> instance_;
};

}  // namespace platform
