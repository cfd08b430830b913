#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutSettings.h"

namespace engine {

// Sizes set by hand for a layout group; negative values are unset. ignoreLayout takes the element out
// of its parent's layout group altogether.
class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int priority = 1;

    float layoutMinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float layoutPreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float layoutFlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int layoutPriority() const override { return priority; }

    LayoutSettings layoutSettings() const {
        LayoutSettings s;
        s.Add(ignoreLayout).Add(minWidth).Add(minHeight).Add(preferredWidth).Add(preferredHeight);
        return s.Add(flexibleWidth).Add(flexibleHeight).Add(static_cast<float>(priority));
    }
};

}  // namespace engine
