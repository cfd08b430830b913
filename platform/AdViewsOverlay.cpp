/*
 * Shows where ads stand by drawing a coloured, captioned box for each visible and loaded view of
 * MaxSdk and AdmobSdk. Every LateUpdate calls Refresh, which lists the views afresh, converts
 * their sizes to canvas units and lays the list over a pool of boxes by index. Boxes past the end
 * of the list are switched off and kept for later. The overlay exists only once Ensure has been
 * called, and it outlives scene changes.
 */
#include "platform/AdViewsOverlay.h"

#include <algorithm>
#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "platform/AdmobSdk.h"
#include "platform/MaxSdk.h"
#include "platform/Scenario.h"

namespace platform {
namespace {

constexpr int kSortingOrder = 31000;

// One view to draw, whichever SDK it comes from. Sizes are in density-independent units; when dp
// is set, it takes the place of position.
struct Placed {
    float widthDp;
    float heightDp;
    AdPosition position;
    std::optional<std::pair<float, float>> dp;
    engine::Color colour;
    std::string caption;
};

engine::Vector2 AnchorOf(AdPosition p) {
    switch (p) {
        case AdPosition::TopLeft:
            return {0, 1};
        case AdPosition::TopCenter:
            return {0.5f, 1};
        case AdPosition::TopRight:
            return {1, 1};
        case AdPosition::Centered:
            return {0.5f, 0.5f};
        case AdPosition::CenterLeft:
            return {0, 0.5f};
        case AdPosition::CenterRight:
            return {1, 0.5f};
        case AdPosition::BottomLeft:
            return {0, 0};
        case AdPosition::BottomCenter:
            return {0.5f, 0};
        case AdPosition::BottomRight:
            return {1, 0};
    }
    // Reached only by a value outside the enum, which is then treated as bottom centre.
    return {0.5f, 0};
}

}  // namespace

AdViewsOverlay& AdViewsOverlay::Ensure() {
    // The Ref yields null if the overlay is gone, and then a new one is made.
    if (AdViewsOverlay* existing = instance_.get()) return *existing;
    auto* canvas = engine::Canvas::Create("AdViewsOverlay", kSortingOrder);
    auto* overlay = canvas->gameObject()->AddComponent<AdViewsOverlay>();
    overlay->root_ = canvas->rectTransform();
    engine::Object::DontDestroyOnLoad(canvas->gameObject());
    instance_ = overlay;
    return *overlay;
}

// Grows the pool until index i exists. The reference points into a vector, so it must not be kept
// across a later call that may grow it.
AdViewsOverlay::Box& AdViewsOverlay::BoxAt(std::size_t i) {
    while (boxes_.size() <= i) {
        auto* rect = engine::RectTransform::Create("AdView", root_.get());
        auto* image = rect->gameObject()->AddComponent<engine::Image>();
        auto* textRect = engine::RectTransform::Create("Caption", rect);
        textRect->Stretch();
        auto* caption = textRect->gameObject()->AddComponent<engine::Text>();
        caption->alignment = engine::TextAnchor::MiddleCenter;
        caption->fontSize = 40;
        caption->color = engine::Color::White();
        // Stays off until Refresh has placed and coloured it.
        rect->gameObject()->SetActive(false);
        boxes_.push_back({rect, image, caption});
    }
    return boxes_[i];
}

void AdViewsOverlay::LateUpdate() {
    Refresh();
}

void AdViewsOverlay::Refresh() {
    engine::RectTransform* root = root_.get();
    if (!root) return;
    std::vector<Placed> placed;
    for (const auto& v : MaxSdk::Get().VisibleViews()) {
        if (!v.ready) continue;
        if (v.mrec)
            placed.push_back(
                {300, 250, v.position, v.dp, {0.16f, 0.45f, 0.85f, 1}, "MAX medium rectangle\n300 x 250"});
        else
            placed.push_back({static_cast<float>(engine::Screen::width()) /
                                  std::max(0.1f, MaxSdk::Get().GetScreenDensity()),
                              50,
                              v.position,
                              v.dp,
                              {0.2f, 0.2f, 0.25f, 1},
                              "MAX banner"});
    }
    for (const auto& v : admob::AdmobSdk::Get().Views()) {
        if (!v->visible() || !v->loaded()) continue;
        // The height alone tells the two kinds apart: 250 or more is drawn as a medium rectangle.
        const bool mrec = v->size().height >= 250;
        placed.push_back({static_cast<float>(v->size().width), static_cast<float>(v->size().height),
                          v->position(), std::nullopt,
                          mrec ? engine::Color(0.85f, 0.35f, 0.15f, 1) : engine::Color(0.9f, 0.6f, 0.1f, 1),
                          mrec                 ? "AdMob medium rectangle"
                          : v->IsCollapsible() ? "AdMob banner (collapsible)"
                                               : "AdMob banner"});
    }
    const float density = std::max(0.1f, MaxSdk::Get().GetScreenDensity());
    const float perPixel =
        engine::Screen::height() > 0 ? root->height() / static_cast<float>(engine::Screen::height()) : 1;
    // With density 3 and a canvas as tall as the screen in pixels, the scale is 3 and a 300 x 250
    // ad becomes 900 x 750.
    const float scale = density * perPixel;  // canvas units per density-independent unit
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        Box& box = BoxAt(i);
        engine::RectTransform* rect = box.rect.get();
        if (!rect) continue;
        // Explicit offsets count from the top left with y downwards, while canvas y goes up, hence
        // the minus: {10, 20} at scale 3 lands at {30, -60}.
        if (p.dp) {
            rect->SetAnchors({0, 1}, {0, 1});
            rect->SetPivot({0, 1});
            rect->SetAnchoredPosition({p.dp->first * scale, -p.dp->second * scale});
        } else {
            // With the same point as anchor and pivot, the box lies flush against that edge or
            // corner whatever its size.
            const engine::Vector2 a = AnchorOf(p.position);
            rect->SetAnchors(a, a);
            rect->SetPivot(a);
            rect->SetAnchoredPosition({0, 0});
        }
        rect->SetSizeDelta({p.widthDp * scale, p.heightDp * scale});
        if (auto* image = box.image.get()) image->color = p.colour;
        if (auto* caption = box.caption.get()) caption->text = p.caption;
        if (!rect->gameObject()->activeSelf()) rect->gameObject()->SetActive(true);
    }
    // Views that went away since the last pass leave boxes behind; these are hidden, not
    // destroyed.
    for (std::size_t i = placed.size(); i < boxes_.size(); ++i)
        if (auto* rect = boxes_[i].rect.get(); rect && rect->gameObject()->activeSelf())
            rect->gameObject()->SetActive(false);
}

}  // namespace platform
