#pragma once

namespace engine {

class RectTransform;

// The sizes an element asks of a layout group, from the ILayoutElement components on its object
// (0 when none has an opinion). The preferred size is never below the minimum.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rt, int axis);
float GetPreferredSize(const RectTransform& rt, int axis);
float GetFlexibleSize(const RectTransform& rt, int axis);
bool IgnoresLayout(const RectTransform& rt);
}  // namespace LayoutUtility

}  // namespace engine
