/*
 * Turns the live overlay canvases into a flat list of drawn rectangles, then searches that list
 * for texts and buttons that collide with something else. The collecting half lays the canvases
 * out and walks each tree depth first, carrying the faded alpha and the mask clip downwards, so an
 * entry's place in the list is its drawing order. The checking half compares order, rectangle and
 * alpha, but also asks the live scene for selectables, parents and raycast hits. The list holds
 * plain object pointers, so check it while those objects still exist and before the layout
 * changes.
 */
#include "tests/game/minigames/DrawnUi.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/core/Core.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/services/ads/MrecBannerController.h"

namespace fifteen::testing {
namespace {

using engine::GameObject;
using engine::Rect;

// Overlaps thinner than this, in pixels, are edges touching.
constexpr float kSlack = 2;

// Rectangles that only share an edge give nullopt, so a returned rectangle has a positive width
// and height.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect::MinMax(x0, y0, x1, y1);
}

// Both sides of the shared area must exceed the slack: a strip 2 wide and 100 high does not count,
// one 3 wide does.
bool Overlap(const Rect& a, const Rect& b) {
    const auto i = Intersect(a, b);
    return i && i->width > kSlack && i->height > kSlack;
}

// The inner box may stick out by the slack on each side: an outer edge at x 10 still holds an
// inner one at 8, but not at 7.
bool Holds(const Rect& outer, const Rect& inner) {
    return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// The whole screen a level has: above the bottom ad zone's strip while a level is played there.
bool FullScreen(const Rect& r) {
    // On a 720x1280 screen with a covered top of 400, a rectangle passes when it is at least 684
    // wide, starts at 464 or lower and reaches 1216 or higher. Without a zone the lower limit is
    // 64.
    const MrecBannerController* zone = MrecBannerController::I();
    const float below = zone ? zone->PlayCoveredTop() : 0.f;
    const float height = static_cast<float>(engine::Screen::height());
    return r.width >= 0.95f * static_cast<float>(engine::Screen::width()) &&
           r.yMin() <= below + 0.05f * height && r.yMax() >= 0.95f * height;
}

// The box of a text's laid-out lines, in screen pixels.
std::optional<Rect> TextBox(const engine::Text& text) {
    if (text.text.find_first_not_of(" \t\n") == std::string::npos) return std::nullopt;
    const engine::TextLayout& layout = text.Layout();
    const engine::Matrix4& m = text.transform()->localToWorldMatrix();
    std::optional<Rect> box;
    for (const engine::TextRun& run : layout.runs) {
        // A run of spaces leaves no ink, so it must not widen the box.
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        // The line's middle: its top and bottom tenths hold no capital's ink.
        const float top = run.position.y - 0.1f * layout.lineHeight,
                    bottom = run.position.y - 0.9f * layout.lineHeight;
        // A run at y 100 with a line height of 40 gives corners at y 64 and 96. They are sorted
        // again after the transform, since a mirroring scale would swap them.
        const engine::Vector4 a = m * engine::Vector4(run.position.x, bottom, 0, 1);
        const engine::Vector4 b = m * engine::Vector4(run.position.x + run.width, top, 0, 1);
        const Rect r =
            Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
        box = box ? Rect::MinMax(std::min(box->xMin(), r.xMin()), std::min(box->yMin(), r.yMin()),
                                 std::max(box->xMax(), r.xMax()), std::max(box->yMax(), r.yMax()))
                  : r;
    }
    return box;
}

// The clip is passed by value, so a mask met in one branch cannot narrow its siblings.
void Walk(const GameObject& go, float alpha, std::optional<Rect> clip, const std::string& path,
          std::vector<DrawnElement>& out) {
    engine::CanvasGroup::State parent;
    parent.alpha = alpha;
    const float groupAlpha = engine::CanvasGroup::Apply(go, parent).alpha;
    const auto* mask = go.GetComponent<engine::Mask>();
    // A disabled mask counts as no mask: it neither hides its own graphic nor clips the children.
    if (mask && !mask->isActiveAndEnabled()) mask = nullptr;
    const auto* rectMask = go.GetComponent<engine::RectMask>();
    if (rectMask && !rectMask->isActiveAndEnabled()) rectMask = nullptr;
    const std::string here = path.empty() ? go.name() : path + "/" + go.name();

    for (const auto& c : go.components()) {
        const auto* g = c->As<const engine::Graphic>();
        if (!g || !g->isActiveAndEnabled()) continue;
        const float a = g->color.a * g->tint.a * groupAlpha;
        // A mask that does not show its graphic adds no entry itself, yet still clips its children
        // further down.
        if (a <= 0.01f || (mask && !mask->showMaskGraphic)) continue;
        std::optional<Rect> r;
        const auto* text = g->As<const engine::Text>();
        if (text)
            r = TextBox(*text);
        else if (const auto* rt = go.GetComponent<engine::RectTransform>())
            r = rt->screenRect();
        // Only the ancestors' clip applies here, as the object's own mask is added after its
        // graphics. A graphic wholly outside the clip ends up with no rectangle and is dropped.
        if (r && clip) r = Intersect(*r, *clip);
        if (!r || !std::isfinite(r->width) || !std::isfinite(r->height) || !std::isfinite(r->x) ||
            !std::isfinite(r->y))
            continue;
        // The size is read before the entry is added, so order equals the entry's index. The fault
        // check relies on this when it looks up a path by order.
        out.push_back({&go, here, *r, a, g->raycastTarget, text != nullptr, static_cast<int>(out.size())});
    }
    if (mask || rectMask)
        if (const auto* rt = go.GetComponent<engine::RectTransform>()) {
            const Rect own = rt->screenRect();
            // Nested masks narrow each other. Once nothing is left, no descendant can show, so the
            // whole subtree is skipped.
            clip = clip ? Intersect(*clip, own) : std::optional<Rect>(own);
            if (!clip) return;
        }
    for (const engine::Transform* child : go.transform()->Children()) {
        const GameObject* cg = child->gameObject();
        if (!cg->activeInHierarchy()) continue;
        if (const auto* nested = cg->GetComponent<engine::Canvas>(); nested && !nested->enabled()) continue;
        Walk(*cg, groupAlpha, clip, here, out);
    }
}

// The climb starts at the object itself, so an object counts as within itself.
bool Within(const GameObject* go, const GameObject* root) {
    for (const engine::Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

struct Target {
    std::string what;
    const GameObject* widget;
    Rect rect;
    int lo, hi;  // the orders of the widget's drawn pieces
};

std::string Describe(const Rect& r) {
    std::ostringstream s;
    s << "[" << static_cast<int>(r.xMin()) << "," << static_cast<int>(r.yMin()) << " "
      << static_cast<int>(r.width) << "x" << static_cast<int>(r.height) << "]";
    return s.str();
}

}  // namespace

std::vector<DrawnElement> CollectDrawnUi() {
    engine::Canvas::ForceUpdateCanvases();
    std::vector<DrawnElement> out;
    // All the canvases append to one list, so a later canvas carries on the numbering and counts
    // as drawn above the earlier ones.
    for (const engine::Canvas* canvas : engine::Engine::Get().Service<engine::CanvasSystem>().rootCanvases())
        if (canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay)
            Walk(*canvas->gameObject(), 1, {}, "", out);
    return out;
}

std::vector<std::string> OverlapFaults(const std::vector<DrawnElement>& drawn) {
    // Later matches overwrite earlier ones, leaving the topmost cover; -1 leaves every target in
    // play.
    int cover = -1;
    for (const DrawnElement& e : drawn)
        if (e.raycast && e.alpha >= 0.3f && FullScreen(e.rect)) cover = e.order;

    std::vector<Target> targets;
    // The list is in drawing order, so the first match is the lowest piece and the last the
    // highest. False means that nothing of the widget is drawn.
    auto range = [&](const GameObject* widget, int& lo, int& hi) {
        lo = -1;
        for (const DrawnElement& e : drawn)
            if (Within(e.object, widget)) {
                if (lo < 0) lo = e.order;
                hi = e.order;
            }
        return lo >= 0;
    };
    for (const DrawnElement& e : drawn) {
        if (!e.text || e.alpha < 0.5f) continue;
        const auto* text = e.object->GetComponent<engine::Text>();
        // A text is its own widget: a badge of its own button drawn over it hides it all the same.
        targets.push_back({"text \"" + (text ? text->text : std::string()) + "\" (" + e.path + ")", e.object,
                           e.rect, e.order, e.order});
    }
    for (const engine::Selectable* s : engine::Object::FindObjectsOfType<engine::Selectable>()) {
        if (!s->IsInteractable()) continue;
        // A tap-anywhere area: what lies on it takes its own taps.
        if (const auto* rt = s->GetComponent<engine::RectTransform>(); rt && FullScreen(rt->screenRect()))
            continue;
        Target t{"button " + s->gameObject()->name(), s->gameObject(), {}, 0, 0};
        if (!range(t.widget, t.lo, t.hi)) continue;
        // Its own box, as far as it is drawn.
        std::optional<Rect> box;
        // A graphic on the button's own object sets the box; failing that, the box is the union of
        // its descendants' graphics. Texts are left out of both, so a button drawn only as text
        // gets no target here.
        for (const DrawnElement& e : drawn)
            if (Within(e.object, t.widget) && !e.text && e.object == t.widget) box = e.rect;
        if (!box)
            for (const DrawnElement& e : drawn)
                if (Within(e.object, t.widget) && !e.text)
                    box = box ? Rect::MinMax(std::min(box->xMin(), e.rect.xMin()),
                                             std::min(box->yMin(), e.rect.yMin()),
                                             std::max(box->xMax(), e.rect.xMax()),
                                             std::max(box->yMax(), e.rect.yMax()))
                              : e.rect;
        if (!box) continue;
        t.rect = *box;
        t.what += " (" + drawn[static_cast<std::size_t>(t.lo)].path + ")";
        targets.push_back(t);
    }

    std::vector<std::string> faults;
    auto& canvases = engine::Engine::Get().Service<engine::CanvasSystem>();
    for (const Target& t : targets) {
        // With the cover at 12, a widget spanning 8 to 11 is skipped, while one spanning 8 to 13
        // is still checked.
        if (t.hi < cover) continue;  // behind a modal dim
        // The floor is the highest nearly opaque element beneath the target that holds it whole.
        // With a card at 5 and its title at 7, an icon at 3 is hidden by the card and cannot clash
        // with the title.
        int floor = -1;
        for (const DrawnElement& e : drawn)
            if (e.order < t.lo && e.alpha >= 0.9f && Holds(e.rect, t.rect) &&
                !(FullScreen(e.rect) && !e.raycast))
                floor = std::max(floor, e.order);
        for (const DrawnElement& e : drawn) {
            if (Within(e.object, t.widget) || !Overlap(e.rect, t.rect)) continue;
            if (e.passing || (FullScreen(e.rect) && !e.raycast)) continue;  // a screen effect
            if (e.order > t.hi) {
                if (e.alpha <= 0.5f) continue;  // a tint
                faults.push_back(t.what + " " + Describe(t.rect) + " lies under " + e.path + " " +
                                 Describe(e.rect));
            } else if (e.order > floor && !Holds(e.rect, t.rect) && !Within(t.widget, e.object)) {
                // Reached when a visible earlier neighbour is only partly covered by the target,
                // such as a card the button hangs off. Ancestors are exempt, so a label may spill
                // over its own button.
                faults.push_back(t.what + " " + Describe(t.rect) + " is drawn over " + e.path + " " +
                                 Describe(e.rect));
            }
        }
        // The prefix given when the target was built tells buttons from texts. A hit on a child of
        // the button counts as the button.
        if (t.what.rfind("button ", 0) == 0) {
            const auto hits = canvases.RaycastAll(t.rect.center());
            const GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
            if (!top || !Within(top, t.widget))
                faults.push_back(t.what + ": a tap on its middle reaches " +
                                 (top ? top->name() : std::string("nothing")));
        }
    }
    return faults;
}

}  // namespace fifteen::testing
