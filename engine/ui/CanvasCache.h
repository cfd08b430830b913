#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/ui/LayoutSettings.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;
class Selectable;

// The elements of one root canvas with their UI components, looked up once and kept while the
// canvas's tree keeps its shape; and what its last layout read, so that a layout where nothing
// changed is skipped.
class CanvasCache {
public:
    template <class T>
    struct Range {
        T* const* first;
        T* const* last;
        T* const* begin() const { return first; }
        T* const* end() const { return last; }
    };

    // An element in pre-order: active, not being destroyed.
    struct Node {
        GameObject* go = nullptr;
        RectTransform* rt = nullptr;
        const Canvas* canvas = nullptr;  // the first canvas on the element (the root's own, on the root)
        int parent = -1;                 // index of the parent element; -1 for the root
        int end = 0;                     // one past the last element of this one's subtree
        std::uint32_t groups = 0, groupCount = 0;
        std::uint32_t fitters = 0, fitterCount = 0;
        std::uint32_t canvasGroups = 0, canvasGroupCount = 0;
        std::uint32_t graphics = 0, graphicCount = 0;
        std::uint32_t masks = 0, maskCount = 0;
    };

    // Rebuilds the element list when the canvas's tree changed shape since it was built; true then.
    bool Refresh(const Canvas& canvas);

    const std::vector<Node>& nodes() const { return nodes_; }
    Range<LayoutGroup> layoutGroups(const Node& n) const { return RangeOf(groups_, n.groups, n.groupCount); }
    Range<ContentSizeFitter> fitters(const Node& n) const {
        return RangeOf(fitters_, n.fitters, n.fitterCount);
    }
    Range<CanvasGroup> canvasGroups(const Node& n) const {
        return RangeOf(canvasGroups_, n.canvasGroups, n.canvasGroupCount);
    }
    Range<Graphic> graphics(const Node& n) const { return RangeOf(graphics_, n.graphics, n.graphicCount); }
    // Masks and rect masks.
    Range<Component> masks(const Node& n) const { return RangeOf(masks_, n.masks, n.maskCount); }
    const std::vector<Selectable*>& selectables() const { return selectables_; }

    // Whether anything the layout reads may have changed since the last layout: the tree, an
    // element's box or placement, a layout setting, a text a layout measures, the screen.
    bool NeedsLayout(const Canvas& canvas) const;
    // Remembers what the layout just read. A layout that itself moved an element is run again next
    // time, until one changes nothing.
    void LaidOut(const Canvas& canvas, bool changedNothing);

private:
    // A layout input that is a public setting, compared by value.
    struct Watch {
        const Component* component = nullptr;
        LayoutSettings settings;
        std::string text, font;
    };
    struct Screen {
        Vector2 size{0, 0};
        int renderMode = -1;
        std::uint64_t measurer = 0;
        bool operator==(const Screen&) const = default;
    };

    template <class T>
    static Range<T> RangeOf(const std::vector<T*>& v, std::uint32_t first, std::uint32_t count) {
        return {v.data() + first, v.data() + first + count};
    }
    void Build(GameObject& go, int parent);
    void WatchLayoutInputs(const Node& n);
    static Watch Read(const Component& c);
    static bool Same(const Watch& w, const Component& c);
    static Screen ReadScreen(const Canvas& canvas);

    std::vector<Node> nodes_;
    std::vector<LayoutGroup*> groups_;
    std::vector<ContentSizeFitter*> fitters_;
    std::vector<CanvasGroup*> canvasGroups_;
    std::vector<Graphic*> graphics_;
    std::vector<Component*> masks_;
    std::vector<Selectable*> selectables_;
    std::vector<Watch> watches_;
    const GameObject* root_ = nullptr;
    std::uint64_t treeVersion_ = 0;
    bool built_ = false;
    // Layout state.
    bool laidOut_ = false;
    bool unwatchable_ = false;  // a layout input with no known settings: laid out every time
    std::uint64_t stamp_ = 0;
    Screen screen_;
};

}  // namespace engine
