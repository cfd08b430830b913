#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class JoystickTest : public fifteen::testing::UiFixture {
protected:
    // A stick of radius 100 centred at (300, 400), in a drag area over the lower-left of the screen.
    Joystick* MakeStick(float deadZone) {
        Canvas* canvas = Canvas::Create("canvas");
        Image* area = ImageAt("area", canvas, {300, 400}, {600, 800});
        auto* base = Box("base", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
        handle = Box("handle", base, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80});
        handle->gameObject()->AddComponent<Image>();
        auto* stick = area->gameObject()->AddComponent<Joystick>();
        stick->background = base;
        stick->handle = handle;
        stick->deadZone = deadZone;
        return stick;
    }
    RectTransform* handle = nullptr;
};

}  // namespace

TEST_F(JoystickTest, AxesFollowAScriptedDragWithDeadZoneAndReturnToZeroOnRelease) {
    Joystick* stick = MakeStick(0.2f);
    InputScript script;
    script.Drag(0.1, {300, 400}, {400, 400}, 0.25);     // out to the rim on the right
    script.Hold(0.5, {310, 405}, 0.2);                   // inside the dead zone
    script.Drag(1.0, {300, 400}, {300, 100}, 0.25);     // far past the rim, downwards
    Input::Play(std::move(script));

    // At 60 frames a second the first drag runs from frame 6 and lifts on frame 21; the hold runs over
    // frames 30 to 42; the second drag lifts on frame 75.
    Step(15);  // 60% of the way
    EXPECT_TRUE(stick->held());
    EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-3);
    EXPECT_NEAR(stick->Vertical(), 0, 1e-3);
    EXPECT_NEAR(handle->anchoredPosition().x, 60, 1e-3);
    Step(6);
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->Horizontal(), 0.f);
    EXPECT_EQ(stick->Vertical(), 0.f);
    EXPECT_EQ(handle->anchoredPosition(), (Vector2{0, 0}));

    Step(14);
    EXPECT_TRUE(stick->held());
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));

    Step(37);
    EXPECT_TRUE(stick->held());
    EXPECT_NEAR(stick->Vertical(), -1, 1e-4);  // clamped to the rim
    EXPECT_NEAR(handle->anchoredPosition().y, -100, 1e-3);
    Step(3);
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->Vertical(), 0.f);
}

TEST_F(JoystickTest, KeyboardSteersWhileNoFingerHoldsItAndAHiddenStickReadsZero) {
    Joystick* stick = MakeStick(0);
    KeyDown(Key::D);
    EXPECT_EQ(stick->Horizontal(), 1.f);
    KeyDown(Key::W);
    EXPECT_NEAR(stick->Horizontal(), 0.7071f, 1e-3);
    EXPECT_NEAR(stick->Vertical(), 0.7071f, 1e-3);
    KeyUp(Key::D);
    KeyUp(Key::W);
    KeyDown(Key::Left);
    EXPECT_EQ(stick->Horizontal(), -1.f);

    DragAndHold({300, 400}, {300, 450}, 2);  // a finger wins over the keys
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-3);
    EXPECT_NEAR(stick->Horizontal(), 0, 1e-3);
    stick->gameObject()->SetActive(false);
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
    TouchUp();
    stick->gameObject()->SetActive(true);
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->Horizontal(), -1.f);
}
