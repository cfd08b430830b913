/*
 * Checks four small scene components, each in a scene of its own: a blinking warning image, a
 * picker that shows one of several objects, a push given at the start, and an element that moves
 * itself behind its siblings. Each test builds its objects in LoadScene and then steps the engine,
 * because the components act over frames. Timing and random choice are checked by ranges and
 * repeated runs rather than exact values.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/components/AddForceAtStart.h"
#include "game/shell/components/AnimRedWarning.h"
#include "game/shell/components/RandomObject.h"
#include "game/shell/components/SetToFirstSibling.h"
#include "tests/support/EngineFixture.h"

namespace {

class SceneComponentsTest : public fifteen::testing::EngineFixture {};

TEST_F(SceneComponentsTest, RedWarningBlinksAndRestartsShownOnEachEnable) {
    AnimRedWarning* warning = nullptr;
    LoadScene([&](engine::Scene&) {
        auto* canvas = engine::Canvas::Create("Canvas");
        warning =
            engine::RectTransform::Create("Warning", canvas)->gameObject()->AddComponent<AnimRedWarning>();
        warning->gameObject()->AddComponent<engine::Image>();
    });
    // The test does not assign this reference; the component has to find the image by itself.
    auto* image = warning->_img.get();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->enabled());
    // Samples at 0.6 s and 1.1 s fall on either side of the second change, which fits a switch
    // every half second.
    StepSeconds(0.6);
    EXPECT_FALSE(image->enabled());
    StepSeconds(0.5);
    EXPECT_TRUE(image->enabled());

    // Only the component switched off and on: one blink, started again shown.
    StepSeconds(0.1);
    warning->SetEnabled(false);
    warning->SetEnabled(true);
    // A restarted blink is still in its first half second at 0.45 s and hidden at 0.55 s. An old
    // one left running from the load at about 1.2 s would have switched at 1.5 s, and the image
    // would already be hidden.
    StepSeconds(0.45);
    EXPECT_TRUE(image->enabled());
    StepSeconds(0.1);
    EXPECT_FALSE(image->enabled());

    // The image is hidden at this point, so the check below proves that enabling the object shows
    // it at once, without a step.
    warning->gameObject()->SetActive(false);
    warning->gameObject()->SetActive(true);
    EXPECT_TRUE(image->enabled());
}

TEST_F(SceneComponentsTest, RandomObjectShowsExactlyOneAndEachCanBeChosen) {
    std::set<int> chosen;
    // Fixed seeds make the outcome repeatable. With an even choice, missing one of three options
    // in 40 draws has odds of roughly 3 in 10 million.
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        RandomObject* picker = nullptr;
        LoadScene([&](engine::Scene& s) {
            picker = engine::GameObject::Create("Picker", s)->AddComponent<RandomObject>();
            for (int i = 0; i < 3; ++i)
                picker->_allObjects.emplace_back(engine::GameObject::Create("Option" + std::to_string(i), s));
        });
        Step();
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            if (picker->_allObjects[static_cast<std::size_t>(i)]->activeSelf()) {
                ++shown;
                chosen.insert(i);
            }
        // Counted per seed, so no scene may show two options or none.
        EXPECT_EQ(shown, 1);
    }
    EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(SceneComponentsTest, RandomPushPointsIntoTheUpperHalfSpace) {
    // The direction is random, so many samples are taken to catch one that points down or is not
    // of unit length.
    for (int i = 0; i < 200; ++i) {
        const auto v = AddForceAtStart::RandomUpperDirection();
        EXPECT_GE(v.y, 0.f);
        EXPECT_NEAR(glm::length(v), 1.f, 1e-4f);
    }
    engine::Rigidbody* body = nullptr;
    LoadScene([&](engine::Scene& s) {
        auto* go = engine::GameObject::Create("Crate", s);
        go->AddComponent<engine::BoxCollider>();
        body = go->AddComponent<engine::Rigidbody>();
        // Gravity would pull the vertical speed below zero and hide the direction of the push.
        body->SetUseGravity(false);
        // Set before the first step, so the push already uses this strength.
        go->AddComponent<AddForceAtStart>()->_valueForce = 50;
    });
    Step(3);
    EXPECT_GT(glm::length(body->velocity()), 0.5f);
    EXPECT_GE(body->velocity().y, 0.f);
}

TEST_F(SceneComponentsTest, SetToFirstSiblingMovesItsElementBehindTheOthers) {
    engine::RectTransform* late = nullptr;
    LoadScene([&](engine::Scene&) {
        auto* canvas = engine::Canvas::Create("Canvas");
        engine::RectTransform::Create("A", canvas);
        engine::RectTransform::Create("B", canvas);
        // Created last, so it starts at index 2 and has to pass both others; index 0 is drawn
        // first and therefore lies behind.
        late = engine::RectTransform::Create("Back", canvas);
        late->gameObject()->AddComponent<SetToFirstSibling>();
    });
    Step();
    EXPECT_EQ(late->transform()->GetSiblingIndex(), 0);
}

}  // namespace
