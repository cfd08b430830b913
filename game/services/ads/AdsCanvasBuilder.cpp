/*
 * Builds the ad layer's UI in code: a canvas with the medium rectangle's backdrop, the native
 * banner's rectangle, the AdMob backdrop and the app-open loading overlay. BuildAdsCanvas creates
 * these in order, links the zone controller to the rectangles it drives and returns pointers
 * through which the caller reaches the parts. Box and Label place the pieces of fixed size, while
 * stretched pieces follow their parent. The panels are left inactive, so building the canvas puts
 * no ad on screen.
 */
#include "game/services/ads/AdsCanvasBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ads/LoadingAOA.h"
#include "game/services/ads/MrecBannerController.h"
#include "game/services/ads/NativeBannerAdView.h"

namespace {

// Anchor and pivot share one point, so the position is the offset from that point on the parent to
// the same point on the box. The ad badge uses {0, 1} with {24, -24}: its top-left corner sits 24
// units right of and 24 below the strip's top-left corner.
engine::RectTransform* Box(const char* name, const engine::Component* parent, engine::Vector2 anchor, engine::Vector2 size,
                           engine::Vector2 position = {}) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// The box is placed as in Box, but the text is centred inside it whatever the anchor is. The
// headline's box starts at x 320 and the icon spans 60 to 280, which leaves 40 units between them.
engine::Text* Label(const char* name, const engine::Component* parent, const char* text, int size, engine::Vector2 anchor,
                    engine::Vector2 box, engine::Vector2 position, engine::Color colour = engine::Color::White()) {
    auto* label = Box(name, parent, anchor, box, position)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = colour;
    return label;
}

LoadingAOA* BuildLoadingAOA(const engine::Component* canvas) {
    auto* root = engine::RectTransform::Create("LoadingAOA", canvas);
    root->Stretch();
    root->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.08f, 0.09f, 0.14f, 1);
    auto* loading = root->gameObject()->AddComponent<LoadingAOA>();
    Label("Title", root, "Loading...", 72, {0.5f, 0.5f}, {900, 160}, {0, 160});

    auto* bar = Box("Bar", root, {0.5f, 0.5f}, {760, 56}, {0, -20});
    bar->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.25f, 0.27f, 0.35f, 1);
    auto* fillRect = engine::RectTransform::Create("Fill", bar);
    fillRect->Stretch();
    auto* fill = fillRect->gameObject()->AddComponent<engine::Image>();
    fill->color = engine::Color(0.98f, 0.76f, 0.2f, 1);
    // The fill amount changes the drawing only in the Filled type. The rectangle stays stretched
    // over the whole bar while the drawn part widens.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->SetFillAmount(0);
    // LoadingAOA animates this image; without the link it would show the overlay with a bar that
    // stays put.
    loading->_imgFill = fill;

    // ShowLoading activates this object. Left active, the overlay would cover the screen from the
    // start.
    root->gameObject()->SetActive(false);
    return loading;
}

// The game's side of the plugin's native banner; on the desktop it also draws a stand-in strip.
NativeBannerAdView* BuildNativeBanner(const engine::Component* rect) {
    auto* view = engine::RectTransform::Create("NativeBannerAdView", rect);
    view->Stretch();
    auto* strip = engine::RectTransform::Create("DesktopStrip", view);
    // Stretched through the view up to the banner rectangle, so the strip follows when
    // MrecBannerController changes that rectangle's height.
    strip->Stretch();
    strip->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.96f, 0.96f, 0.93f, 1);
    auto* badge = Box("AdBadge", strip, {0, 1}, {90, 56}, {24, -24});
    badge->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.98f, 0.76f, 0.2f, 1);
    Label("Text", badge, "Ad", 36, {0.5f, 0.5f}, {90, 56}, {0, 0}, engine::Color(0.1f, 0.1f, 0.1f, 1));
    auto* icon = Box("Icon", strip, {0, 0.5f}, {220, 220}, {60, 40});
    icon->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.3f, 0.62f, 0.95f, 1);
    Label("Headline", strip, "Native ad", 60, {0, 0.5f}, {640, 90}, {320, 110}, engine::Color(0.12f, 0.12f, 0.14f, 1));
    Label("Body", strip, "Drawn by the app's native banner plugin", 36, {0, 0.5f}, {700, 70}, {320, 20},
          engine::Color(0.35f, 0.35f, 0.4f, 1));
    auto* cta = Box("CallToAction", strip, {0.5f, 0}, {900, 130}, {0, 60});
    cta->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.18f, 0.62f, 0.3f, 1);
    Label("Text", cta, "OPEN", 56, {0.5f, 0.5f}, {900, 130}, {0, 0});
    auto* component = view->gameObject()->AddComponent<NativeBannerAdView>();
    // Kept apart from the view because ShowNativeBanner can switch the strip off while the view
    // stays active, and CoveredTop counts a hidden strip as no banner.
    component->_desktopStrip = strip->gameObject();
    view->gameObject()->SetActive(false);
    return component;
}

}  // namespace

AdsCanvasParts BuildAdsCanvas(engine::Transform* parent) {
    AdsCanvasParts parts;
    engine::Canvas* canvas = engine::Canvas::Create("AdsCanvas", kAdsCanvasSortingOrder, parent);
    parts.canvas = canvas->gameObject();

    auto* zoneObject = engine::GameObject::Create("MrecBannerController", canvas->transform());
    parts.zone = zoneObject->AddComponent<MrecBannerController>();
    // The panel behind the medium rectangle: a little larger than its 300 x 250.
    auto* mrecZone = Box("MrecBannerZone", canvas, {0.5f, 0}, {900, 780}, {0, 0});
    mrecZone->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.1f, 0.12f, 0.18f, 0.85f);
    // IsMrecInZone reads this active flag as the sign that the rectangle is up, so it has to start
    // off.
    mrecZone->gameObject()->SetActive(false);
    auto* nativeRect = engine::RectTransform::Create("NativeBannerRect", canvas);
    // Anchored along the whole bottom edge: the width offset of 0 means the full canvas width. The
    // pivot is in the middle, so a height of 400 needs y 200 to rest on the edge.
    nativeRect->SetAnchors({0, 0}, {1, 0});
    nativeRect->SetPivot({0.5f, 0.5f});
    nativeRect->SetSizeDelta({0, 400});
    nativeRect->SetAnchoredPosition({0, 200});
    parts.nativeBannerView = BuildNativeBanner(nativeRect);
    parts.zone->_mrecBannerZone = mrecZone->gameObject();
    parts.zone->_nativeBannerRect = nativeRect;
    // Supplies the canvas height that turns screen pixels into canvas units.
    parts.zone->_canvasRect = canvas->rectTransform();

    // Shown while an AdMob banner view holds the bottom of the screen.
    auto* admobZone = Box("AdmobBannerZone", canvas, {0.5f, 0}, {1080, 170}, {0, 0});
    admobZone->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.1f, 0.12f, 0.18f, 0.85f);
    admobZone->gameObject()->SetActive(false);
    parts.admobBannerZone = admobZone->gameObject();

    // Created after the zone's objects so that it lies over them.
    parts.loadingAOA = BuildLoadingAOA(canvas);
    return parts;
}
