#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

// The desktop's banners and medium rectangles: a labelled box where each visible ad view stands, above
// the game's canvases and below a full-screen ad.
class AdViewsOverlay : public engine::Behaviour {
public:
    static AdViewsOverlay& Ensure();

    void LateUpdate() override;
    // Brings the boxes in line with the views now.
    void Refresh();

private:
    struct Box {
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> caption;
    };
    Box& BoxAt(std::size_t i);

    engine::Ref<engine::RectTransform> root_;
    std::vector<Box> boxes_;

    static inline engine::Ref<AdViewsOverlay> instance_;
};

}  // namespace platform
