#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutSettings.h"

namespace engine {

// Sizes its own element to what its content asks for (a layout group or a text on the same object),
// keeping the anchors: the usual way to let a scroll view's content grow with its items.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis);
    LayoutSettings layoutSettings() const {
        LayoutSettings s;
        return s.AddEnum(horizontalFit).AddEnum(verticalFit);
    }
};

}  // namespace engine
