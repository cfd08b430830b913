/*
 * Runs tweens on widget values through simulated frames and reads the results back from the
 * widgets. Linear easing makes a value partway through a tween easy to predict, with a tolerance
 * for the frame it lands on. The second test also ends tweens early, by killing one and by
 * destroying the element another works on.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiTweenTest : public fifteen::testing::UiFixture {};

}  // namespace

TEST_F(UiTweenTest, FillSliderAndGroupAlphaAreTweenedAndReadBack) {
    Canvas* canvas = Canvas::Create("canvas");
    Image* bar = ImageAt("bar", canvas, {540, 960}, {500, 50});
    bar->type = Image::Type::Filled;
    auto* sliderRect = Box("slider", canvas, {0, 0}, {0, 0}, {500, 50}, {540, 500});
    auto* slider = sliderRect->gameObject()->AddComponent<Slider>();
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();

    Tween::FillAmount(bar, 0, 1).SetEase(Ease::Linear);
    Tween::SliderValue(slider, 0.8f, 1).SetEase(Ease::Linear);
    Tween::Fade(group, 0, 0.5f).SetEase(Ease::Linear);
    Tween::Fade(bar, 0.5f, 1).SetEase(Ease::Linear);

    // A quarter of a second in, the fill has gone from 1 to 0.75, the slider from 0 to 0.2, and
    // the group, on its half-second tween, from 1 to 0.5.
    StepSeconds(0.25);
    EXPECT_NEAR(bar->fillAmount(), 0.75f, 0.02f);
    EXPECT_NEAR(slider->value(), 0.2f, 0.02f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.04f);
    StepSeconds(0.8);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(bar->color.a, 0.5f);
    EXPECT_FLOAT_EQ(bar->drawColor().a, 0);  // seen through the faded group
}

TEST_F(UiTweenTest, AnchoredMovesTargetTheTransformAndDieWithTheElement) {
    Canvas* canvas = Canvas::Create("canvas");
    auto* panel = Box("panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, -500});
    Tween::AnchorPos(panel, {0, 0}, 0.5f).SetEase(Ease::Linear);
    StepSeconds(0.25);
    EXPECT_NEAR(panel->anchoredPosition().y, -250, 20);
    // The tween was started on the panel but is found through its transform; the result is the
    // number of tweens killed.
    EXPECT_EQ(Tween::Kill(panel->transform()), 1);
    const float stopped = panel->anchoredPosition().y;
    Step(10);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, stopped);

    Image* image = ImageAt("image", canvas, {100, 100}, {10, 10});
    Tween::ColorTo(image, Color::Red(), 1);
    Object::Destroy(image->gameObject());
    Step(70);
    EXPECT_EQ(errorCount(), 0);
}
