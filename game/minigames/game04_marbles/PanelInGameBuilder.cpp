/*
 * Builds the play display in code: both ball counters, the power bar, the booster button and the
 * swipe area, all under one root that is handed back hidden. BuildPanelInGame registers the
 * sprites first, since the counters and the booster name the marble sprite, then calls one helper
 * per part. Each helper creates its nodes, adds the component that drives them and fills in that
 * component's references, so the child order and the positions set here must agree with what those
 * components expect. The pieces that other code needs come back as raw pointers in
 * PanelInGameParts.
 */
#include "game/minigames/game04_marbles/PanelInGameBuilder.h"

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiTweens.h"
#include "game/core/panels/UIMove.h"
#include "game/minigames/game04_marbles/BoosterDirectionBallInGame.h"
#include "game/minigames/game04_marbles/InputThrowBall.h"
#include "game/minigames/game04_marbles/MarblesTuning.h"
#include "game/minigames/game04_marbles/PanelInGame.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/ui/MiniGameUi.h"
#include "game/shell/ui/ShellUi.h"

namespace Game4 {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color kPlayerColor = Color::Hex(0x3D8BFD);
constexpr Color kBotColor = Color::Hex(0xF0437E);
// The size of a counter and of its dots go together. With four dots and a step of kDot + 14 = 84,
// the row runs from -200 to 122 about the counter's centre, within its half width of 235. A fifth
// dot would end at 206 and a sixth would stick out.
constexpr Vector2 kCounterSize{470, 210};
constexpr float kDot = 70.f;
// Seen from the play station the ball is small; the area round it is a comfortable thumb.
constexpr float kRegion = 260.f;

void RegisterSprites() {
    // The registry outlives a single build of the panel, so a second build finds the marble
    // already there and leaves it alone.
    if (engine::SpriteRegistry::Has(kMarbleSprite)) return;
    using K = engine::SpriteShape::Kind;
    engine::Sprite s;
    s.name = kMarbleSprite;
    s.size = {128, 128};
    // The shapes are white so that the colour given to an image can tint them; one sprite then
    // serves both sides. Positions and radii are fractions of the sprite's size.
    s.shapes.push_back({K::Circle, {{0.5f, 0.5f}}, 0.42f, 0, Color::White()});
    s.shapes.push_back({K::Circle, {{0.38f, 0.62f}}, 0.12f, 0, Color::White().WithAlpha(0.45f)});
    engine::SpriteRegistry::Register(s);
}

// A side's counter: its name, a dot per ball (a ring, with the marble inside while it is still to
// throw) and the balls in the hole.
UIProgressCountBall* Counter(const std::string& name, engine::RectTransform* root, const std::string& title,
                             Color color, Vector2 anchor, Vector2 position) {
    auto* box = ShellUi::Node(name, root, anchor, position, kCounterSize);
    // The counter's boxes are for display, so they give up raycasts and cannot catch a press meant
    // for something else.
    ShellUi::Box("Back", box, ShellUi::kCenter, {0, 0}, kCounterSize, ShellUi::kInk.WithAlpha(0.8f))
        ->raycastTarget = false;
    ShellUi::Box("Band", box, ShellUi::kTop, {0, -8}, {kCounterSize.x - 16, 12}, color, "")->raycastTarget =
        false;
    ShellUi::Label("Title", box, title, 50, ShellUi::kWhite, ShellUi::kTopLeft, {130, -58}, {230, 70});
    auto* counter = box->gameObject()->AddComponent<UIProgressCountBall>();
    auto* score = ShellUi::Box("Score", box, ShellUi::kTopRight, {-78, -62}, {112, 84}, color);
    score->raycastTarget = false;
    counter->_scoreText =
        ShellUi::Label("ScoreText", score, "0", 64, ShellUi::kWhite, ShellUi::kCenter, {0, 2}, {100, 80});
    // All kCounterDots dots are made up front, one more than the three balls a side starts with,
    // and UIProgressCountBall::Show hides those beyond the current total. Their x positions are
    // -165, -81, 3 and 87.
    for (int i = 0; i < MarblesTuning::kCounterDots; ++i) {
        const float x = -kCounterSize.x * 0.5f + 70.f + static_cast<float>(i) * (kDot + 14.f);
        auto* dot = ShellUi::Box("Dot" + std::to_string(i + 1), box, ShellUi::kCenter, {x, -42}, {kDot, kDot},
                                 ShellUi::kWhite.WithAlpha(0.55f), "Ring");
        dot->raycastTarget = false;
        // The marble must be the dot's first child: UIProgressCountBall finds it by position, not
        // by name, and hides it when the ball is thrown. The ring stays behind as the empty place.
        auto* marble =
            ShellUi::Box("Ball", dot, ShellUi::kCenter, {0, 0}, {kDot, kDot}, color, kMarbleSprite);
        marble->raycastTarget = false;
        // Dots are added from left to right, so the index in the list is the number of the throw,
        // counted from zero.
        counter->_allDots.emplace_back(dot->transform());
    }
    return counter;
}

UIPowerBar* PowerBar(engine::RectTransform* root) {
    auto* holder = ShellUi::Node("PowerBar", root, ShellUi::kBottomLeft, {90, 700}, {70, 520});
    ShellUi::Box("Track", holder, ShellUi::kCenter, {0, 0}, {70, 520}, ShellUi::kInk.WithAlpha(0.8f))
        ->raycastTarget = false;
    auto* fill = ShellUi::Box("Fill", holder, ShellUi::kCenter, {0, 0}, {46, 496}, ShellUi::kYellow, "");
    fill->raycastTarget = false;
    // The Filled type is what lets the fill amount set by UIPowerBar cut the image; the rectangle
    // itself keeps its size.
    fill->type = engine::Image::Type::Filled;
    auto* bar = holder->gameObject()->AddComponent<UIPowerBar>();
    bar->_fill = fill;
    // Half the fill's height of 496, so the line and arrows travel exactly along the fill. The
    // line starts at -248, which is value 0, and the arrows start at the two ends. If the fill's
    // height changes, this range has to change with it.
    bar->_posRangle = {-248, 248};
    bar->_line = ShellUi::Box("Line", holder, ShellUi::kCenter, {0, -248}, {84, 10}, ShellUi::kWhite, "")
                     ->rectTransform();
    bar->_botArrow =
        ShellUi::Box("BotArrow", holder, ShellUi::kCenter, {52, -248}, {30, 30}, ShellUi::kWhite, "Triangle")
            ->rectTransform();
    bar->_topArrow =
        ShellUi::Box("TopArrow", holder, ShellUi::kCenter, {52, 248}, {30, 30}, ShellUi::kWhite, "Triangle")
            ->rectTransform();
    // Hidden from the start; PanelInGame::ActiveForceBar is the way to bring it up.
    holder->gameObject()->SetActive(false);
    return bar;
}

// The swipe area: a ring over the ball that takes the press, and a hand-drawn hint rising from it.
InputThrowBall* SwipeInput(engine::RectTransform* root, engine::Camera* camera, engine::Transform* ballPos) {
    // The full-screen area holds the input component and the region inside it takes the touches.
    // PlayerControl switches the area's object on and off between turns, which takes the ring and
    // the tutorial with it.
    auto* area = ShellUi::FullScreen("InputThrowBall", root);
    auto* input = area->gameObject()->AddComponent<InputThrowBall>();
    input->mainCamera = camera;
    input->ballPos = ballPos;

    // Almost fully transparent, yet still an image that can be hit by a raycast. The ring drawn in
    // it is smaller, about 161 across against 260, so a press somewhat outside the visible ring
    // still counts.
    auto* region = ShellUi::Box("BallRegion", area, ShellUi::kBottomLeft, {0, 0}, {kRegion, kRegion},
                                ShellUi::kWhite.WithAlpha(0.001f), "Circle");
    ShellUi::Box("Ring", region, ShellUi::kCenter, {0, 0}, {kRegion * 0.62f, kRegion * 0.62f},
                 ShellUi::kWhite.WithAlpha(0.8f), "Ring")
        ->raycastTarget = false;
    input->ballRegion = region->rectTransform();
    // The trigger has to sit on the region that is hit, while the input component lives on its
    // parent, so the four pointer events are forwarded by hand.
    auto* trigger = region->gameObject()->AddComponent<engine::EventTrigger>();
    trigger->pointerDown.Add(input, [input](engine::PointerEventData& e) { input->OnPoiterDown(e); });
    trigger->pointerUp.Add(input, [input](engine::PointerEventData& e) { input->OnPoiterUp(e); });
    trigger->pointerEnter.Add(input, [input](engine::PointerEventData& e) { input->OnPointerEnter(e); });
    trigger->pointerExit.Add(input, [input](engine::PointerEventData& e) { input->OnPointerExit(e); });

    // A child of the region, so the hint moves along with the ball's place on the screen.
    auto* tutorial = ShellUi::Node("Tutorial", region, ShellUi::kCenter, {0, 0}, {10, 10});
    auto* path = ShellUi::Box("Path", tutorial, ShellUi::kCenter, {0, 230}, {16, 300},
                              ShellUi::kWhite.WithAlpha(0.6f));
    path->raycastTarget = false;
    auto* tip =
        ShellUi::Box("Tip", tutorial, ShellUi::kCenter, {0, 400}, {90, 80}, ShellUi::kWhite, "Triangle");
    tip->raycastTarget = false;
    auto* finger =
        ShellUi::Box("Finger", tutorial, ShellUi::kCenter, {0, 0}, {96, 96}, ShellUi::kYellow, "Circle");
    finger->raycastTarget = false;
    // The finger travels from the ring's centre to 360, the lower edge of the arrow tip (centre
    // 400, height 80), and repeats without end.
    engine::Tween::AnchorPosY(finger->rectTransform(), 360.f, 1.1f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1);
    auto* hint = ShellUi::Box("Hint", tutorial, ShellUi::kCenter, {0, -210}, {700, 110},
                              ShellUi::kInk.WithAlpha(0.78f));
    hint->raycastTarget = false;
    ShellUi::Label("Text", hint, "SWIPE UP TO THROW", 60, ShellUi::kWhite, ShellUi::kCenter, {0, 2},
                   {680, 100});
    input->tutorial = tutorial->gameObject();

    // Region and tutorial start hidden on their own, apart from the area, so showing the area does
    // not by itself show them.
    region->gameObject()->SetActive(false);
    tutorial->gameObject()->SetActive(false);
    return input;
}

}  // namespace

PanelInGameParts BuildPanelInGame(const engine::Component* parent, engine::Camera* camera,
                                  engine::Transform* ballPos) {
    // Both registrations come before any part is built, because the parts refer to sprites by
    // name.
    ShellUi::RegisterSprites();
    RegisterSprites();
    PanelInGameParts parts;
    auto* root = ShellUi::FullScreen("PanelInGame", parent);
    auto* panel = root->gameObject()->AddComponent<PanelInGame>();
    parts.panel = panel;

    parts.playerCounter = Counter("PlayerCounter", root, "YOU", kPlayerColor, ShellUi::kTopLeft, {275, -190});
    parts.botCounter = Counter("BotCounter", root, "RIVAL", kBotColor, ShellUi::kTopRight, {-275, -190});
    panel->_uIProgressCountBall = parts.playerCounter;
    panel->_uIProgressCountBallEnemy = parts.botCounter;
    panel->_uIPowerBar = PowerBar(root);

    parts.booster = BuildIngameBooster<BoosterDirectionBallInGame>(
        root, "AddDirectionBall", "+1 BALL", kMarbleSprite, ShellUi::kTopRight, {-150, -480});
    parts.input = SwipeInput(root, camera, ballPos);

    // The offsets mirror each other, so each counter slides on its own side of the screen. At 600
    // they are larger than the counter's width of 470.
    panel->m_elementAnims = {
        MiniGameUi::Slide(parts.playerCounter->gameObject()->GetComponent<engine::RectTransform>(), {-600, 0},
                          0.35f),
        MiniGameUi::Slide(parts.botCounter->gameObject()->GetComponent<engine::RectTransform>(), {600, 0},
                          0.35f)};
    // Hidden last, once the parts are built and wired; the caller decides when play shows it.
    root->gameObject()->SetActive(false);
    return parts;
}

}  // namespace Game4
