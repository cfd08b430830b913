#pragma once

namespace engine {

// What a component says about the size it wants in a layout group. Axis 0 is the width, 1 the height;
// a negative value means "no opinion". Among the components of one object the highest priority that
// has an opinion wins, and the largest value among equals.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float layoutMinSize(int /*axis*/) const { return -1; }
    virtual float layoutPreferredSize(int /*axis*/) const { return -1; }
    virtual float layoutFlexibleSize(int /*axis*/) const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
