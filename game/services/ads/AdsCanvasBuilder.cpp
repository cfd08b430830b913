#include "game/services/ads/AdsCanvasBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ads/LoadingAOA.h"

namespace {

engine::RectTransform* Box(const char* name, const engine::Component* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position = {}) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

LoadingAOA* BuildLoadingAOA(const engine::Component* canvas) {
    auto* root = engine::RectTransform::Create("LoadingAOA", canvas);
    root->Stretch();
    root->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.08f, 0.09f, 0.14f, 1);
    auto* loading = root->gameObject()->AddComponent<LoadingAOA>();

    auto* title = Box("Title", root, {0.5f, 0.5f}, {900, 160}, {0, 160});
    auto* text = title->gameObject()->AddComponent<engine::Text>();
    text->text = "Loading...";
    text->fontSize = 72;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::White();

    auto* bar = Box("Bar", root, {0.5f, 0.5f}, {760, 56}, {0, -20});
    bar->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.25f, 0.27f, 0.35f, 1);
    auto* fillRect = engine::RectTransform::Create("Fill", bar);
    fillRect->Stretch();
    auto* fill = fillRect->gameObject()->AddComponent<engine::Image>();
    fill->color = engine::Color(0.98f, 0.76f, 0.2f, 1);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->SetFillAmount(0);
    loading->_imgFill = fill;

    root->gameObject()->SetActive(false);
    return loading;
}

}  // namespace

AdsCanvasParts BuildAdsCanvas(engine::Transform* parent) {
    AdsCanvasParts parts;
    engine::Canvas* canvas = engine::Canvas::Create("AdsCanvas", kAdsCanvasSortingOrder, parent);
    parts.canvas = canvas->gameObject();
    parts.loadingAOA = BuildLoadingAOA(canvas);
    return parts;
}
