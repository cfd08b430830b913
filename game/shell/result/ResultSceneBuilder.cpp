/*
 * Builds the scene shown after a level: a small 3D world with a character that falls down and,
 * over it, the win, lose and round-end panels. BuildShellResultScene sets the order: sprites
 * first, then the world, then ResultScreenControl, and the panels after it because their buttons
 * bind to that control. The three sceneries and three panels are created hidden and handed over
 * through the control's fields. The panel helpers both place a part and push its opening animation
 * onto the panel's list, so a new part needs both steps.
 */
#include "game/shell/result/ResultSceneBuilder.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "game/core/Static.h"
#include "game/core/components/UILightningButton.h"
#include "game/core/panels/PanelBase.h"
#include "game/core/panels/UIMove.h"
#include "game/core/panels/UIScale.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/core/scenes/MainCamera.h"
#include "game/core/scenes/SceneProps.h"
#include "game/services/rate/RatePopupBuilder.h"
#include "game/services/ratingpanel/PanelRatingBuilder.h"
#include "game/shell/ads/VideoBadge.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/result/CoinBoardBuilder.h"
#include "game/shell/result/ResultScreenControl.h"
#include "game/shell/result/RewardResult.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr int kPanelsSortingOrder = 10;
// The panels keep the middle of the screen free, from 585 to 1335 of the 1920 reference units (a
// medium rectangle of 250 dp on a phone); the choices lie below it, the hint above it.
constexpr Vector2 kBigChoice{0, 400};
// Measured from the bottom, the big choice spans 285 to 515, a link of 130 here 110 to 240, and
// the lose panel's RETRY of 170 spans 90 to 260. A plain choice taller than 220 would run into the
// big one.
constexpr Vector2 kPlainChoice{0, 175};
// Measured from the top: 1920 - 490 = 1430, so the hint, 90 high, spans 1385 to 1475 and stays
// above the free area's edge at 1335.
constexpr Vector2 kHintAt{0, -490};

// --- the world ---

engine::GameObject* Solid(const std::string& name, engine::Transform* parent,
                          std::shared_ptr<engine::Mesh> mesh, Color color, Vector3 position,
                          Vector3 euler = {0, 0, 0}) {
    // The mesh comes as a shared pointer, so coins and stones reuse one mesh each, while every
    // object gets a material of its own under its own name. No collider is added.
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalEulerAngles(euler);
    go->AddComponent<engine::MeshFilter>(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(name, color));
    return go;
}

// A scattering of gold coins lying on the floor.
void Coins(engine::Transform* parent, const std::vector<Vector3>& spots) {
    const auto coin = engine::Primitives::Cylinder(0.18f, 0.05f);
    int i = 0;
    // The turn is derived from x, so the coins look scattered yet lie the same way every time: x =
    // -1.5 gives -60 degrees.
    for (const Vector3& at : spots)
        Solid("Coin" + std::to_string(i++), parent, coin, Color::Hex(0xFFC23A), at, {0, at.x * 40.f, 0});
}

// The root is already inactive when the callers add their objects to it. Its floor is only for
// show and cannot stop the falling character.
engine::GameObject* Scenery(const std::string& name, Color floor) {
    auto* root = engine::GameObject::Create(name);
    Solid("Floor", root->transform(), engine::Primitives::Plane(40.f, 1), floor, {0, 0, 4});
    root->SetActive(false);
    return root;
}

engine::GameObject* WinScenery() {
    auto* root = Scenery("ObjectWin", Color::Hex(0x169C8A));
    Coins(root->transform(), {{-1.5f, 0.03f, 1.6f},
                              {1.6f, 0.03f, 0.4f},
                              {-1.1f, 0.03f, -0.2f},
                              {1.1f, 0.03f, 2.1f},
                              {2.0f, 0.03f, 1.3f},
                              {-2.0f, 0.03f, 2.7f},
                              {0.3f, 0.03f, 2.9f}});
    return root;
}

engine::GameObject* LoseScenery() {
    auto* root = Scenery("ObjectLose", Color::Hex(0x3A4152));
    const auto stone = engine::Primitives::Sphere(0.35f, 12, 8);
    Solid("Stone0", root->transform(), stone, Color::Hex(0x596275), {-1.3f, 0.15f, 2.6f});
    Solid("Stone1", root->transform(), stone, Color::Hex(0x596275), {1.4f, 0.12f, 0.3f});
    Solid("Mark", root->transform(), engine::Primitives::Cube({1.6f, 0.02f, 0.22f}), ShellUi::kPink,
          {0, 0.01f, 1.15f}, {0, 45, 0});
    // Lies 0.002 above the first bar, so the two crossing top faces do not share a plane and
    // flicker where they overlap.
    Solid("Mark2", root->transform(), engine::Primitives::Cube({1.6f, 0.02f, 0.22f}), ShellUi::kPink,
          {0, 0.012f, 1.15f}, {0, -45, 0});
    return root;
}

engine::GameObject* RewardScenery() {
    auto* root = Scenery("ObjectReward", Color::Hex(0x5B3DB5));
    Coins(root->transform(), {{-1.7f, 0.03f, 1.9f},
                              {-1.3f, 0.03f, 0.3f},
                              {-0.5f, 0.03f, -0.2f},
                              {0.6f, 0.03f, 2.8f},
                              {-2.2f, 0.03f, 2.6f},
                              {2.0f, 0.03f, 1.3f},
                              {-0.4f, 0.03f, 3.0f},
                              {2.6f, 0.03f, 2.9f}});
    return root;
}

// The lying character and the ground it falls on, whatever the scenery.
void LyingCharacter() {
    // A box 1 high centred at -0.5 has its top at y = 0, level with the floors. It has no renderer
    // and belongs to no scenery, so it stays in place whichever one is shown.
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetLocalPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({30, 1, 30});
    auto* character = Plinkar::CharacterBuilder::Build(nullptr, {.name = "Character", .skin = 0});
    // It falls to its left, across the view: standing left of the middle, it comes to rest centred in
    // the room the panels leave, narrow screens included.
    character->transform()->SetLocalPosition({-0.65f, 0.05f, 1.1f});
    character->transform()->SetLocalEulerAngles({0, 160, 0});
    engine::GameObject::Create("RewardResult")->AddComponent<RewardResult>()->character = character;
}

void World(engine::Scene& scene) {
    engine::Camera* cam =
        MainCamera::Create(nullptr, {Color::Hex(0x1F2430), 55.f, 1000.f}, MainCamera::View::WholeScreen);
    auto* camera = cam->gameObject();
    // The camera stands 4.6 up and 3.6 behind the point it looks at, which tilts the view down by
    // about 52 degrees. The position must be set before LookAt, which works from it.
    camera->transform()->SetLocalPosition({0, 4.6f, -2.6f});
    camera->transform()->LookAt(Vector3(0, 0, 1.0f));
    SceneProps::Light(
        scene, {.ambient = Color(0.62f, 0.62f, 0.68f, 1), .sunEuler = {55, -30, 0}, .sunIntensity = 0.75f});
}

// --- the panels ---

UIScale* Pop(engine::Component* element, float duration) {
    auto* anim = element->gameObject()->AddComponent<UIScale>();
    anim->m_duration = duration;
    return anim;
}

// The current position becomes the resting place, so the element must be placed first. OutBack
// runs a little past that place and settles back.
UIMove* Drop(engine::RectTransform* element, float fromAbove, float duration) {
    auto* anim = element->gameObject()->AddComponent<UIMove>();
    anim->_showPos = element->anchoredPosition3D();
    anim->_hidePos = anim->_showPos + Vector3(0, fromAbove, 0);
    anim->_ease = engine::Ease::OutBack;
    anim->m_duration = duration;
    return anim;
}

// A full-screen panel, hidden, that pops its elements in when opened.
PanelBase* Panel(const std::string& name, const engine::Component* parent) {
    // The panel is hidden before it has any content; the callers fill it and its animation list
    // while it is inactive.
    auto* root = ShellUi::FullScreen(name, parent);
    auto* panel = root->gameObject()->AddComponent<PanelBase>();
    root->gameObject()->SetActive(false);
    return panel;
}

// The title ribbon across the top of a panel.
engine::RectTransform* Ribbon(PanelBase* panel, const std::string& text, Color color, Color ink,
                              const std::string& sub) {
    auto* ribbon = ShellUi::Node("Ribbon", panel, ShellUi::kTop, {0, -330}, {960, 380});
    ShellUi::Box("Lip", ribbon, ShellUi::kCenter, {0, 40}, {920, 230}, ShellUi::Darker(color))
        ->raycastTarget = false;
    // Sits 16 units above the lip of the same size, leaving a darker edge visible below.
    ShellUi::Box("Face", ribbon, ShellUi::kCenter, {0, 56}, {920, 230}, color)->raycastTarget = false;
    auto* title = ShellUi::Label("Title", ribbon, text, 132, ink, ShellUi::kCenter, {0, 60}, {880, 210});
    title->enableAutoSizing = true;
    title->fontSizeMin = 60;
    title->fontSizeMax = 132;
    if (!sub.empty()) {
        ShellUi::Box("SubBack", ribbon, ShellUi::kCenter, {0, -118}, {760, 100},
                     ShellUi::kInk.WithAlpha(0.8f))
            ->raycastTarget = false;
        auto* label =
            ShellUi::Label("Sub", ribbon, sub, 50, ShellUi::kWhite, ShellUi::kCenter, {0, -116}, {730, 90});
        label->enableAutoSizing = true;
        label->fontSizeMin = 28;
        label->fontSizeMax = 50;
    }
    // The lowest part a ribbon can have ends 330 + 118 + 50 = 498 below the top edge, so a start
    // 700 higher keeps it wholly off the screen.
    panel->m_elementAnims.push_back(Drop(ribbon, 700, 0.4f));
    return ribbon;
}

// What the default claim pays, right under the ribbon: the middle of the screen is the lying
// character's, and the medium rectangle's when one shows.
void RewardCard(PanelBase* panel, const std::string& amount) {
    // The amount is only a caption, as is "CLAIM 1000" in ClaimButtons. Neither is read from the
    // coins actually paid, so a change of reward must reach these texts too. The card spans 1360
    // to 1520 of the 1920 units, just above the free area.
    auto* card = ShellUi::Node("Reward", panel, ShellUi::kTop, {0, -480}, {560, 160});
    ShellUi::Box("Back", card, ShellUi::kCenter, {0, 0}, {560, 160}, ShellUi::kInk.WithAlpha(0.85f))
        ->raycastTarget = false;
    ShellUi::Box("Coin", card, ShellUi::kCenter, {-185, 0}, {124, 124}, ShellUi::kWhite, kCoinSprite)
        ->raycastTarget = false;
    ShellUi::Label("Amount", card, amount, 96, ShellUi::kYellow, ShellUi::kCenter, {62, 4}, {360, 140});
    panel->m_elementAnims.push_back(Pop(card, 0.35f));
}

// The generous choice: a big button with the video badge.
engine::Button* VideoButton(const std::string& name, const engine::Component* parent, const std::string& text,
                            Color color, Vector2 position) {
    auto* button =
        ShellUi::TextButton(name, parent, text, color, ShellUi::kBottom, position, {780, 230}, 104);
    // On the button's corner, clear of its label; not on the face, whose mask (for the shine) would clip it.
    BuildVideoBadge(button, ShellUi::kTopRight, {-40, 20}, 1.3f);
    return button;
}

// The plain choice: a quiet link under the big button.
engine::Button* LinkButton(const std::string& name, const engine::Component* parent, const std::string& text,
                           Vector2 position) {
    auto* back =
        ShellUi::Box(name, parent, ShellUi::kBottom, position, {560, 130}, ShellUi::kInk.WithAlpha(0.55f));
    ShellUi::Label("Label", back, text, 62, ShellUi::kWhite, ShellUi::kCenter, {0, 2}, {540, 120});
    auto* button = back->gameObject()->AddComponent<engine::Button>();
    // A Button added by hand has to be told its graphic; here that is the dark box, so the whole
    // strip reacts and not just the text.
    button->targetGraphic = back;
    return button;
}

// Wraps a member function of the control in a click handler. The control is both the listener
// given to the event and the object called, so it must exist before the panels are built.
template <class Handler>
void Bind(engine::Button* button, ResultScreenControl* control, Handler handler) {
    button->onClick.Add(control, [control, handler] { (control->*handler)(); });
}

// The win and round-end panels share this layout and differ only in the two handlers: `more` goes
// to the button with the video badge, `plain` to the link.
void ClaimButtons(PanelBase* panel, ResultScreenControl* control, void (ResultScreenControl::*more)(),
                  void (ResultScreenControl::*plain)()) {
    auto* claimMore = VideoButton("BtnClaimX3", panel, "CLAIM x3", ShellUi::kGreen, kBigChoice);
    auto* claim = LinkButton("BtnClaim", panel, "CLAIM 1000", kPlainChoice);
    Bind(claimMore, control, more);
    Bind(claim, control, plain);
    // A shine sweeps across the rewarded claim, clipped to its face.
    if (engine::Transform* face = claimMore->transform()->Find("Face")) {
        face->gameObject()->AddComponent<engine::Mask>();
        // The bar starts with its centre at -420, beyond the button's half-width of 390, and
        // _posMoveX gives the matching 420 on the other side. At 300 high it still covers the
        // button's 230 from top to bottom when tilted by 18 degrees.
        auto* shine = ShellUi::Box("Shine", face, ShellUi::kCenter, {-420, 0}, {70, 300}, ShellUi::kWhite, "");
        shine->raycastTarget = false;
        shine->transform()->SetLocalEulerAngles({0, 0, -18});
        auto* sweep = claimMore->gameObject()->AddComponent<UILightningButton>();
        sweep->_imgMove = shine;
        sweep->_posMoveX = 420;
        sweep->_timeMove = 1.4f;
    }
    panel->m_elementAnims.push_back(Pop(claimMore, 0.35f));
    panel->m_elementAnims.push_back(Pop(claim, 0.35f));
}

PanelBase* WinPanel(const engine::Component* parent, ResultScreenControl* control) {
    PanelBase* panel = Panel("PanelWin", parent);
    Ribbon(panel, "YOU WIN!", ShellUi::kGreen, ShellUi::kWhite, "");
    RewardCard(panel, "+1000");
    ClaimButtons(panel, control, &ResultScreenControl::ClaimX3Win_OnClick,
                 &ResultScreenControl::ClaimRewardWin_OnClick);
    return panel;
}

PanelBase* RoundEndPanel(const engine::Component* parent, ResultScreenControl* control) {
    PanelBase* panel = Panel("PanelReward", parent);
    // CurrentLevel counts from zero, so a value of 4 reads "ROUND 5 CLEARED!". The text is put
    // together once, when the scene is built, and must find the level already set.
    Ribbon(panel, "ROUND " + std::to_string(Static::CurrentLevel + 1) + " CLEARED!", ShellUi::kYellow,
           ShellUi::kInk, "");
    RewardCard(panel, "+1000");
    ClaimButtons(panel, control, &ResultScreenControl::ClaimX3Final_OnClick,
                 &ResultScreenControl::ClaimRewardFinal_OnClick);
    return panel;
}

// Both variants of the lose panel's choices; the remote rule switches one on.
PanelBase* LosePanel(const engine::Component* parent, ResultScreenControl* control) {
    // The two groups fill the same screen area and put their choices in the same places, so only
    // one may be on at a time. Neither is switched off here; the control gets both objects.
    PanelBase* panel = Panel("PanelLose", parent);
    Ribbon(panel, "YOU LOSE", ShellUi::kPink, ShellUi::kWhite, "");

    // Moving on is free: a video buys another try.
    auto* pass = ShellUi::FullScreen("LoseLevelPass", panel);
    ShellUi::Label("Hint", pass, "WATCH A VIDEO TO TRY AGAIN", 54, ShellUi::kWhite, ShellUi::kTop, kHintAt,
                   {1000, 90});
    auto* retryReward = VideoButton("BtnRetryReward", pass, "RETRY", ShellUi::kGreen, kBigChoice);
    auto* loseIt = LinkButton("BtnLoseIt", pass, "NO, THANKS", kPlainChoice);
    Bind(retryReward, control, &ResultScreenControl::RetryReward_OnClick);
    Bind(loseIt, control, &ResultScreenControl::LoseIt_OnClick);
    control->_loseLevelPass = pass->gameObject();

    // The level must be played again: a video skips it.
    auto* notPass = ShellUi::FullScreen("LoseLevelNotPass", panel);
    ShellUi::Label("Hint", notPass, "TRY AGAIN OR SKIP THE LEVEL", 54, ShellUi::kWhite, ShellUi::kTop,
                   kHintAt, {1000, 90});
    // The roles are swapped against the other group: here the video button moves on, and trying
    // again is the plain choice without a badge.
    auto* next = VideoButton("BtnNext", notPass, "SKIP LEVEL", ShellUi::kYellow, kBigChoice);
    auto* retry = ShellUi::TextButton("BtnRetry", notPass, "RETRY", ShellUi::kBlue, ShellUi::kBottom,
                                      kPlainChoice, {600, 170}, 84);
    Bind(next, control, &ResultScreenControl::Next_OnClick);
    Bind(retry, control, &ResultScreenControl::Retry_OnClick);
    control->_loseLevelNotPass = notPass->gameObject();

    // Buttons of both groups get an animation, since the choice between the groups is not made
    // here.
    for (engine::Component* button :
         std::initializer_list<engine::Component*>{retryReward, loseIt, next, retry})
        panel->m_elementAnims.push_back(Pop(button, 0.35f));
    return panel;
}

}  // namespace

void BuildShellResultScene(engine::Scene& scene) {
    BuildResultScene(scene);
    ShellUi::RegisterSprites();
    // The reward cards name this sprite before BuildCoinBoard runs; the second registration made
    // there returns at once.
    RegisterCoinSprite();
    World(scene);
    LyingCharacter();

    auto* control =
        engine::GameObject::Create("ResultScreenControl", scene)->AddComponent<ResultScreenControl>();
    control->_objectWin = WinScenery();
    control->_objectLose = LoseScenery();
    control->_objectReward = RewardScenery();

    auto* canvas = engine::Canvas::Create("ResultCanvas", kPanelsSortingOrder);
    auto* panels = ShellUi::FullScreen("Panels", canvas);
    // The group covers the three panels alone: the coin board and the level label hang on the
    // canvas, so fading or blocking the panels leaves them as they are.
    control->_panelsGroup = panels->gameObject()->AddComponent<engine::CanvasGroup>();
    control->_panelWin = WinPanel(panels, control)->gameObject();
    control->_panelLose = LosePanel(panels, control)->gameObject();
    control->_panelReward = RoundEndPanel(panels, control)->gameObject();
    // The board is 380 wide and centred 220 from the right, so it ends 30 from the edge. The level
    // label, 480 wide and centred 270 from the left, keeps the same margin.
    BuildCoinBoard(canvas, ShellUi::kTopRight, {-220, -96});
    // The level just played, across from the coins.
    MiniGameUi::RoundLevel("RoundLevel", canvas, ShellUi::kTopLeft, {270, -96}, {480, 96},
                           ShellUi::kInk.WithAlpha(0.8f), 48);

    control->rateZK = ZK::Rate::BuildRatePopup();
    // Carried hidden: play shows the rating popup, never this panel.
    BuildPanelRating();
}

// Only ties the builder to its scene index and name; it has to run before that scene is first
// loaded.
void RegisterResultScene() {
    engine::SceneTable::Register(kResultSceneIndex, "Result", BuildShellResultScene);
}
