/*
 * Flattens the active elements of one canvas into a pre-order array, with each element's
 * components stored as slices of shared per-type arrays, and decides whether the canvas needs
 * laying out again. Refresh has to run first: it rebuilds the arrays when the tree version moves,
 * and the raw pointers in them are only as current as that check. NeedsLayout then compares the
 * live screen, boxes and settings with a snapshot, which LaidOut takes after each layout pass.
 */
#include "engine/ui/CanvasCache.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

const GameObject& Top(const GameObject& go) {
    const GameObject* g = &go;
    while (g->parentObject()) g = g->parentObject();
    return *g;
}

// Covers the numeric and flag inputs only; the string and the font are kept beside these settings
// in the Watch and compared separately.
LayoutSettings TextSettings(const Text& t) {
    LayoutSettings s;
    s.Add(t.fontSize).Add(t.margin.x).Add(t.margin.y).Add(t.margin.z).Add(t.margin.w);
    return s.Add(t.enableWordWrapping).Add(t.tabSize);
}

}  // namespace

bool CanvasCache::Refresh(const Canvas& canvas) {
    const GameObject* root = canvas.gameObject();
    // The top object's version covers the canvas's tree and the elements above it.
    const std::uint64_t version = Top(*root).treeVersion();
    // An early return leaves the layout snapshot alone, so an unchanged tree can still skip its
    // layout.
    if (built_ && root == root_ && version == treeVersion_) return false;
    nodes_.clear();
    groups_.clear();
    fitters_.clear();
    canvasGroups_.clear();
    graphics_.clear();
    masks_.clear();
    selectables_.clear();
    watches_.clear();
    root_ = root;
    treeVersion_ = version;
    built_ = true;
    // Forces NeedsLayout to answer true until LaidOut has recorded a pass over the new elements.
    laidOut_ = false;
    unwatchable_ = false;
    Build(*canvas.gameObject(), -1);
    for (const Node& n : nodes_) WatchLayoutInputs(n);
    return true;
}

void CanvasCache::Build(GameObject& go, int parent) {
    // Stopping here drops the whole subtree, because children are reached only through this call.
    if (!go.activeInHierarchy() || go.pendingDestroy()) return;
    Node n;
    n.go = &go;
    n.parent = parent;
    // Offsets are taken before the component scan and counts by subtraction after it. If groups_
    // holds 3 entries and this element adds 2, it gets groups = 3 and groupCount = 2. The slice
    // stays contiguous because children are built only after the scan.
    n.groups = static_cast<std::uint32_t>(groups_.size());
    n.fitters = static_cast<std::uint32_t>(fitters_.size());
    n.canvasGroups = static_cast<std::uint32_t>(canvasGroups_.size());
    n.graphics = static_cast<std::uint32_t>(graphics_.size());
    n.masks = static_cast<std::uint32_t>(masks_.size());
    for (const auto& owned : go.components()) {
        Component* c = owned.get();
        if (c->pendingDestroyed()) continue;
        if (auto* rt = c->As<RectTransform>(); rt && !n.rt) n.rt = rt;
        if (auto* canvas = c->As<Canvas>(); canvas && !n.canvas) n.canvas = canvas;
        if (auto* g = c->As<LayoutGroup>()) groups_.push_back(g);
        if (auto* f = c->As<ContentSizeFitter>()) fitters_.push_back(f);
        if (auto* g = c->As<CanvasGroup>()) canvasGroups_.push_back(g);
        if (auto* g = c->As<Graphic>()) graphics_.push_back(g);
        if (c->As<Mask>() || c->As<RectMask>()) masks_.push_back(c);
        if (auto* s = c->As<Selectable>()) selectables_.push_back(s);
    }
    n.groupCount = static_cast<std::uint32_t>(groups_.size()) - n.groups;
    n.fitterCount = static_cast<std::uint32_t>(fitters_.size()) - n.fitters;
    n.canvasGroupCount = static_cast<std::uint32_t>(canvasGroups_.size()) - n.canvasGroups;
    n.graphicCount = static_cast<std::uint32_t>(graphics_.size()) - n.graphics;
    n.maskCount = static_cast<std::uint32_t>(masks_.size()) - n.masks;
    const int index = static_cast<int>(nodes_.size());
    // Stored before the children so that parents precede them and index can serve as their parent.
    // The recursion may reallocate nodes_, so the entry is reached again by index, not by
    // reference.
    nodes_.push_back(n);
    for (std::size_t i = 0; i < go.children().size(); ++i) Build(*go.children()[i], index);
    // For a root with children A and C, where A has a child B, the indices are root 0, A 1, B 2, C
    // 3. A gets end = 3 and the root 4, so jumping to end skips exactly one subtree.
    nodes_[static_cast<std::size_t>(index)].end = static_cast<int>(nodes_.size());
}

void CanvasCache::WatchLayoutInputs(const Node& n) {
    for (LayoutGroup* g : layoutGroups(n)) watches_.push_back(Read(*g));
    for (ContentSizeFitter* f : fitters(n)) watches_.push_back(Read(*f));
    // What this element asks of its fitter or of its parent's group.
    const bool measured =
        n.fitterCount > 0 || (n.parent >= 0 && nodes_[static_cast<std::size_t>(n.parent)].groupCount > 0);
    // With no fitter here and no group on the parent, nothing asks this element for its size, so
    // its text may change without causing a layout.
    if (!measured) return;
    for (const auto& owned : n.go->components()) {
        const Component* c = owned.get();
        // Layout groups are left out because the loop at the top already watches them.
        if (c->pendingDestroyed() || !c->As<ILayoutElement>() || c->As<LayoutGroup>()) continue;
        if (c->As<Text>() || c->As<LayoutElement>())
            watches_.push_back(Read(*c));
        else
            unwatchable_ = true;
    }
}

// Copies the current values, so later edits to the component's public fields show up as a
// difference in Same.
CanvasCache::Watch CanvasCache::Read(const Component& c) {
    Watch w;
    w.component = &c;
    if (const auto* g = c.As<LayoutGroup>())
        w.settings = g->layoutSettings();
    else if (const auto* f = c.As<ContentSizeFitter>())
        w.settings = f->layoutSettings();
    else if (const auto* e = c.As<LayoutElement>())
        w.settings = e->layoutSettings();
    else if (const auto* t = c.As<Text>()) {
        w.settings = TextSettings(*t);
        w.text = t->text;
        w.font = t->font;
    }
    return w;
}

// Compares the live component directly, which spares copying its strings into a new Watch on each
// check. The branches must cover the same types as Read: a type missing here would count as
// changed every time.
bool CanvasCache::Same(const Watch& w, const Component& c) {
    if (const auto* t = c.As<Text>())
        return t->text == w.text && t->font == w.font && TextSettings(*t) == w.settings;
    if (const auto* g = c.As<LayoutGroup>()) return g->layoutSettings() == w.settings;
    if (const auto* f = c.As<ContentSizeFitter>()) return f->layoutSettings() == w.settings;
    if (const auto* e = c.As<LayoutElement>()) return e->layoutSettings() == w.settings;
    return false;
}

CanvasCache::Screen CanvasCache::ReadScreen(const Canvas& canvas) {
    // The render mode is stored as an int so that the default of -1 matches no real mode.
    return {canvas.screenSize(), static_cast<int>(canvas.renderMode), Text::measurerVersion()};
}

// Runs from cheap flags to the per-element and per-setting comparisons, stopping at the first
// difference.
bool CanvasCache::NeedsLayout(const Canvas& canvas) const {
    if (!laidOut_ || unwatchable_ || ReadScreen(canvas) != screen_) return true;
    for (const Node& n : nodes_)
        if (n.rt && n.rt->ChangedSince(stamp_)) return true;
    // Elements above the canvas that give it its box.
    if (const RectTransform* rt = nodes_.empty() ? nullptr : nodes_.front().rt)
        for (const RectTransform* up = rt->parentRect(); up; up = up->parentRect())
            if (up->ChangedSince(stamp_)) return true;
    for (const Watch& w : watches_)
        if (!Same(w, *w.component)) return true;
    return false;
}

void CanvasCache::LaidOut(const Canvas& canvas, bool changedNothing) {
    laidOut_ = changedNothing;
    // Taken after the pass, so the layout's own moves don't count as later changes; a pass that
    // moved something is repeated through laidOut_ instead.
    stamp_ = RectTransform::changeStamp();
    screen_ = ReadScreen(canvas);
    for (Watch& w : watches_) w = Read(*w.component);
}

}  // namespace engine
