/*
 * Covers small, independent behaviours: cycling texts and sprites, a random animator value, button
 * effects, timed props and an icon that follows a text. Components that need settings are put on
 * an inactive object, filled in and then switched on, because their start-up code reads those
 * settings. The tests then advance game time and read the visible result. Several also hide an
 * object midway, to pin down what carries on, restarts or stops.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/components/AutoRotate.h"
#include "game/core/components/DestroyByTime.h"
#include "game/core/components/FrameByFrameSprite.h"
#include "game/core/components/HideByTime.h"
#include "game/core/components/SBMRandomInt.h"
#include "game/core/components/TextAlignIcon.h"
#include "game/core/components/TextAnim.h"
#include "game/core/components/UILightningButton.h"
#include "game/core/components/UIScaleButton.h"
#include "tests/game/core/CoreFixture.h"

namespace fifteen::testing {
namespace {

class SmallComponentsTest : public CoreFixture {
protected:
    // T on an object that is switched on only once `set` has filled it in, as a scene builds it.
    template <class T>
    T* Placed(const std::function<void(T&)>& set = nullptr) {
        auto* go = engine::GameObject::Create(engine::TypeName<T>());
        go->SetActive(false);
        // The type of go depends on T here, so the template keyword is needed for the call to
        // parse.
        T* c = go->template AddComponent<T>();
        if (set) set(*c);
        go->SetActive(true);
        return c;
    }
};

TEST_F(SmallComponentsTest, TextAnimCyclesItsTextsAndCarriesOnAfterAPause) {
    auto* canvas = engine::Canvas::Create("Canvas");
    auto* label = engine::RectTransform::Create("Label", canvas)->gameObject();
    label->SetActive(false);
    auto* text = label->AddComponent<engine::Text>();
    auto* anim = label->AddComponent<TextAnim>();
    anim->_contents = {"zero", "one", "two"};
    anim->_timeInterval = 1;
    label->SetActive(true);
    EXPECT_EQ(text->text, "zero");
    // Slightly more than the one-second interval, so that the change has happened by the frame
    // that is checked.
    StepSeconds(1.02);
    EXPECT_EQ(text->text, "one");
    label->SetActive(false);
    StepSeconds(3);
    label->SetActive(true);
    // Switching on shows the next text at once, as it did with zero at the start. The three hidden
    // seconds do not count; the cycle goes on from one to two.
    EXPECT_EQ(text->text, "two");
    StepSeconds(1.02);
    // Two is the last of the three texts, so the next change wraps to the first.
    EXPECT_EQ(text->text, "zero");

    // Without texts the component must leave the label alone and only warn.
    auto* empty = engine::RectTransform::Create("Empty", canvas)->gameObject();
    empty->SetActive(false);
    empty->AddComponent<engine::Text>()->text = "as it was";
    empty->AddComponent<TextAnim>();
    empty->SetActive(true);
    StepSeconds(0.5);
    EXPECT_EQ(empty->GetComponent<engine::Text>()->text, "as it was");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "has no texts"));
}

TEST_F(SmallComponentsTest, FrameByFrameSpriteStepsOnThePhysicsClock) {
    auto* sprite = Placed<FrameByFrameSprite>([](FrameByFrameSprite& f) {
        f.gameObject()->AddComponent<engine::SpriteRenderer>();
        f.m_sprites = {"A", "B", "C"};
    });
    std::vector<std::string> shown;
    // 0.4 s of frames: twenty physics steps.
    for (int frame = 0; frame < 24; ++frame) {
        Step();
        if (sprite->SpriteRenderer()->sprite.empty()) continue;  // no physics step yet
        // Only changes are recorded, so the result holds the order of the sprites and not how many
        // frames each one stayed.
        if (shown.empty() || shown.back() != sprite->SpriteRenderer()->sprite) shown.push_back(sprite->SpriteRenderer()->sprite);
    }
    // B comes first because the index moves on before a sprite is shown; A appears only after the
    // wrap from C.
    EXPECT_EQ(shown, (std::vector<std::string>{"B", "C", "A", "B"}));

    auto* none = Placed<FrameByFrameSprite>([](FrameByFrameSprite& f) { f.gameObject()->AddComponent<engine::SpriteRenderer>("Keep"); });
    StepSeconds(0.5);
    EXPECT_EQ(none->SpriteRenderer()->sprite, "Keep");
    // Exactly one warning in half a second, so it is not repeated with every physics step.
    EXPECT_EQ(log().Count("has no sprites"), 1);
}

TEST_F(SmallComponentsTest, TheRandomIntegerOfAStateMachineStaysWithinItsBounds) {
    auto controller = std::make_shared<engine::AnimatorController>("Test");
    // Starts outside the expected range, so an entry that failed to write the value would leave -1
    // in the set.
    controller->AddInt("RandomInt", -1);
    controller->AddState("Idle");
    auto* animator = engine::GameObject::Create("Animated")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    SBMRandomInt pick;
    std::set<int> seen;
    // With two equally likely values, 200 draws make it practically impossible to miss one by
    // chance.
    for (int i = 0; i < 200; ++i) {
        pick.OnStateMachineEnter(*animator, 0);
        seen.insert(animator->GetInteger("RandomInt"));
    }
    // Comparing the whole set checks both that nothing falls outside 0 and 1 and that both really
    // occur.
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(SmallComponentsTest, AShineOnAButtonHiddenDuringASweepStopsAfterIt) {
    auto* canvas = engine::Canvas::Create("Canvas");
    auto* button = engine::RectTransform::Create("Button", canvas)->gameObject();
    auto* shine = engine::RectTransform::Create("Shine", button->transform())->gameObject()->AddComponent<engine::Image>();
    button->SetActive(false);
    auto* lightning = button->AddComponent<UILightningButton>();
    lightning->_imgMove = shine;
    button->SetActive(true);
    Step();
    StepSeconds(0.5);
    EXPECT_GT(shine->transform()->localPosition().x, -250);
    EXPECT_LT(shine->color.a, 1);
    // About 1.1 s in, the first sweep is over and the image is back on the left half, so the
    // button is hidden while a sweep is under way.
    StepSeconds(0.6);
    EXPECT_LT(shine->transform()->localPosition().x, 0);  // the second sweep
    button->SetActive(false);
    StepSeconds(2.5);
    // The sweep in progress still runs to its end at 250 with alpha 0.5 while the button is
    // hidden; no further one starts and moves the image away.
    EXPECT_NEAR(shine->transform()->localPosition().x, 250, 0.01);
    EXPECT_NEAR(shine->color.a, 0.5f, 0.01);
}

TEST_F(SmallComponentsTest, APulseRunsUntilItsButtonIsHidden) {
    auto* pulse = Placed<UIScaleButton>();
    StepSeconds(0.5);
    const float half = pulse->transform()->localScale().x;
    EXPECT_GT(half, 1.01f);
    EXPECT_LT(half, 1.05f);
    pulse->gameObject()->SetActive(false);
    pulse->gameObject()->SetActive(true);
    StepSeconds(0.5);
    // The same half second gives the same scale only if the pulse starts again from the beginning.
    // A pulse that had carried on, or a second one on top of it, would give another value.
    EXPECT_FLOAT_EQ(pulse->transform()->localScale().x, half);
}

TEST_F(SmallComponentsTest, PropsRotateHideAndGoByGameTime) {
    auto* spin = Placed<AutoRotate>([](AutoRotate& r) {
        r._speedRotate = 90;
        r._randomSpeedAdd = {10, 20};
    });
    Step();
    // The random extra of 10 to 20 is added to the base of 90, which gives 100 to 110.
    EXPECT_GE(spin->_speed, 100);
    EXPECT_LE(spin->_speed, 110);
    engine::Time::SetTimeScale(0);
    const float yaw = spin->transform()->eulerAngles().y;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(spin->transform()->eulerAngles().y, yaw);
    // Must be restored before the timers below, which count game time and would never run out at
    // scale 0.
    engine::Time::SetTimeScale(1);

    auto* hide = Placed<HideByTime>([](HideByTime& h) { h._timeHide = 0.5f; });
    auto* gone = Placed<DestroyByTime>([](DestroyByTime& d) { d._timeDelay = 0.5f; });
    // Held as a Ref to the object, so that it can still be asked after the destruction, when the
    // plain component pointer must not be used.
    engine::Ref<engine::GameObject> goneObject = gone->gameObject();
    // The checks at 0.4 s and 0.6 s lie on either side of the 0.5 s delay.
    StepSeconds(0.4);
    EXPECT_TRUE(hide->gameObject()->activeSelf());
    EXPECT_TRUE(goneObject);
    StepSeconds(0.2);
    EXPECT_FALSE(hide->gameObject()->activeSelf());
    EXPECT_FALSE(goneObject);
}

TEST_F(SmallComponentsTest, TheIconFollowsTheEndOfTheTextInUtf16Units) {
    auto* canvas = engine::Canvas::Create("Canvas");
    auto* label = engine::RectTransform::Create("Label", canvas)->gameObject()->AddComponent<engine::Text>();
    auto* icon = engine::RectTransform::Create("Icon", canvas);
    icon->transform()->SetLocalPosition({0, 7, 1});
    auto* align = engine::GameObject::Create("Align")->AddComponent<TextAlignIcon>();
    align->_tmp = label;
    align->_icon = icon->transform();
    align->_offsetStart = 10;
    align->_spaceOneText = 20;
    align->SetText("1250");
    // Four units: 10 + 4 * 20 = 90.
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().x, 90);
    align->SetText("\xC3\xA9\xF0\x9F\x98\x80");  // one unit, then two
    // Three UTF-16 units: 10 + 3 * 20 = 70. Counting the six bytes would give 130, and counting
    // the two characters 50.
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().x, 70);
    // Only x is moved; the height set at the start is kept.
    EXPECT_FLOAT_EQ(icon->transform()->localPosition().y, 7);
}

}  // namespace
}  // namespace fifteen::testing
