/*
 * Builds the two native-ad displays in code and attaches the markers that park the billboard. Both
 * builders follow the same order: create the root inactive, add components, fill in their
 * references, then activate, since waking starts the ad request and uses those references. The
 * panel is split into a holder, a root and a content object because different components switch
 * different levels on and off. MarkBlocking links a UI element to a board, and MarkLevelPanels
 * applies it to the level's own panels.
 */
#include "game/shell/nativeads/NativeAdsTemplates.h"

#include "engine/mesh/Material.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/nativeads/NativeAdsBillboard.h"
#include "game/shell/nativeads/NativeAdsBillboardClickChecker.h"
#include "game/shell/nativeads/NativeAdsUI.h"
#include "game/shell/nativeads/NativeAdsUIContainer.h"
#include "game/shell/panels/PanelSetting.h"
#include "game/shell/revive/UIButtonRevive.h"
#include "game/shell/shop/PanelShop.h"

namespace NativeAdsTemplates {
namespace {

// Anchor and pivot are the same point, so position is the offset from a corner of the parent to
// the same corner of the box. With anchor {0, 1} and position {30, -40} the box's top left corner
// lies 30 right of and 40 below the parent's. As both anchors coincide, the size delta is the
// box's full size.
engine::RectTransform* Box(const char* name, const engine::Component* parent, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position) {
    auto* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Puts the text component on a new Box and returns it, so the caller can set its words now or keep
// it for the ad to fill.
engine::Text* Label(const char* name, const engine::Component* parent, int size, engine::Vector2 anchor,
                    engine::Vector2 box, engine::Vector2 position, engine::Color colour,
                    engine::TextAnchor align = engine::TextAnchor::MiddleLeft) {
    auto* text = Box(name, parent, anchor, box, position)->gameObject()->AddComponent<engine::Text>();
    text->fontSize = size;
    text->alignment = align;
    text->color = colour;
    return text;
}

}  // namespace

Panel BuildPanel(const engine::Component* canvas, engine::Vector2 anchor, engine::Vector2 position) {
    Panel parts;
    auto* holder = engine::RectTransform::Create("NativeAdsHolder", canvas);
    holder->Stretch();
    // Wired while inactive, so the components wake with their references set.
    holder->gameObject()->SetActive(false);
    // The container sits on the holder and switches the root below it. On the root itself it would
    // be disabled along with the ad, lose its subscriptions and never show the ad again.
    parts.container = holder->gameObject()->AddComponent<NativeAdsUIContainer>();

    auto* root = Box("NativeAdsUI", holder, anchor, {980, 420}, position);
    parts.ui = root->gameObject()->AddComponent<NativeAdsUI>();
    parts.container->_ads = root->gameObject();

    // A level of its own below NativeAdsUI: the content can stay hidden until an ad arrives while
    // the component above it stays active and keeps getting Update.
    auto* content = engine::RectTransform::Create("Content", root);
    content->Stretch();
    content->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.97f, 0.97f, 0.95f, 1);
    parts.ui->_content = content->gameObject();

    // The left column runs down from the top: the icon takes 40 to 240, and the badge starts at
    // 260. The headline and advertiser start at x 260, which is 30 right of the icon's edge at
    // 230.
    auto* icon = Box("Icon", content, {0, 1}, {200, 200}, {30, -40});
    parts.ui->_icon = icon->gameObject()->AddComponent<engine::RawImage>();
    auto* choices = Box("AdChoices", content, {1, 1}, {56, 56}, {-16, -16});
    parts.ui->_adChoices = choices->gameObject()->AddComponent<engine::RawImage>();
    auto* badge = Box("AdBadge", content, {0, 1}, {80, 50}, {30, -260});
    badge->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.98f, 0.76f, 0.2f, 1);
    Label("Text", badge, 32, {0.5f, 0.5f}, {80, 50}, {0, 0}, engine::Color(0.1f, 0.1f, 0.1f, 1),
          engine::TextAnchor::MiddleCenter)
        ->text = "Ad";
    parts.ui->_adHeadline =
        Label("Headline", content, 56, {0, 1}, {640, 90}, {260, -50}, engine::Color(0.1f, 0.1f, 0.12f, 1));
    parts.ui->_adAdvertiser =
        Label("Advertiser", content, 38, {0, 1}, {640, 70}, {260, -150}, engine::Color(0.4f, 0.4f, 0.45f, 1));
    // Measured from the bottom right corner. In the 420 high panel the button spans 280 to 390
    // from the top, clear of the advertiser line, which ends at 220.
    auto* cta = Box("CallToAction", content, {1, 0}, {360, 110}, {-30, 30});
    cta->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.18f, 0.55f, 0.95f, 1);
    // The label is as large as the button, so the object NativeAdsUI registers for the call to
    // action covers the whole button.
    parts.ui->_adCallToAction = Label("Text", cta, 50, {0.5f, 0.5f}, {360, 110}, {0, 0},
                                      engine::Color::White(), engine::TextAnchor::MiddleCenter);
    holder->gameObject()->SetActive(true);
    return parts;
}

NativeAdsBillboard* BuildBillboard(engine::Transform* parent, engine::Vector3 position,
                                   engine::Vector2 size) {
    auto* root = engine::GameObject::Create("NativeAdsBillboard", parent);
    // Kept inactive until the mesh and the original position are set, so that Awake and OnEnable,
    // which starts the requests, run on a complete board.
    root->SetActive(false);
    root->transform()->SetPosition(position);
    auto* frame = engine::GameObject::Create("Frame", root->transform());
    // The frame is 0.05 deep and centred at 0.03, so its front face is at 0.005, just behind the
    // surface at 0; at equal depth the two would flicker. The extra 0.2 leaves a border of 0.1 on
    // each side: a 3.2 by 1.8 board gets a 3.4 by 2 frame.
    frame->transform()->SetLocalPosition({0, 0, 0.03f});
    frame->transform()->SetLocalScale({size.x + 0.2f, size.y + 0.2f, 0.05f});
    frame->AddComponent<engine::MeshFilter>(engine::Primitives::Cube());
    frame->AddComponent<engine::MeshRenderer>(
        engine::Material::Create("BillboardFrame", engine::Color(0.15f, 0.15f, 0.18f, 1)));

    auto* surface = engine::GameObject::Create("Surface", root->transform());
    surface->transform()->SetLocalScale({size.x, size.y, 1});
    surface->AddComponent<engine::MeshFilter>(engine::Primitives::Quad());
    // Its own material: the ad's image goes on this board only.
    auto* mesh = surface->AddComponent<engine::MeshRenderer>(
        engine::Material::Create("NativeAdsBillboard", engine::Color::White()));

    auto* board = root->AddComponent<NativeAdsBillboard>();
    // Must match the world position set above, because EnableClick moves the board here after each
    // parking.
    board->_originalPosition = position;
    board->_mesh = mesh;
    root->SetActive(true);
    return board;
}

// Returns null for a null element. Without a board the checker is still added, but it is in no
// board's list, so IsCanClick does not take it into account.
NativeAdsBillboardClickChecker* MarkBlocking(NativeAdsBillboard* board, engine::GameObject* element) {
    if (!element) return nullptr;
    auto* checker = element->AddComponent<NativeAdsBillboardClickChecker>();
    if (board) board->_nativeAdsBillboardClickCheckers.push_back(checker);
    return checker;
}

void MarkLevelPanels(NativeAdsBillboard* board, PanelShop* shop, PanelSetting* setting, UIButtonRevive* revive) {
    // These checks protect the panel pointers themselves; MarkBlocking copes only with a null
    // element, such as a revive offer whose main is gone.
    if (shop) MarkBlocking(board, shop->gameObject());
    if (setting) MarkBlocking(board, setting->gameObject());
    // The offer's root stays active; its "main" is what shows.
    if (revive) MarkBlocking(board, revive->main.get());
}

}  // namespace NativeAdsTemplates
