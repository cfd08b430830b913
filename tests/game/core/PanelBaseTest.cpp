/*
 * Builds panels with animated elements and steps time to check when they show, hide and report
 * completion. Build makes a panel with a move, a scale and a fade of different lengths, and
 * ActiveMe and DeActiveMe then play them together. The completion waits for the longest duration,
 * so most checks sit just before or just after that moment. Later tests cover interrupted plays,
 * destroyed panels, PanelAnim and the lookup of panels by type in UIManager.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/panels/PanelAnim.h"
#include "game/core/panels/PanelBase.h"
#include "game/core/panels/UIFade.h"
#include "game/core/panels/UIManager.h"
#include "game/core/panels/UIMove.h"
#include "game/core/panels/UIScale.h"
#include "tests/game/core/CoreFixture.h"

namespace {

using engine::Vector3;
using fifteen::testing::CoreFixture;

class PanelSample : public PanelBase {};
class OtherPanel : public PanelBase {};

class PanelBaseTest : public CoreFixture {
protected:
    // A panel under a canvas, inactive until shown, with a move element, a scale element and a fade.
    void Build(float moveDuration = 0.2f, float scaleDuration = 0.5f) {
        // The durations are captured by value, so the scene builder holds its own copies and does
        // not depend on Build's parameters. The panel and its elements are kept in the fixture's
        // fields for the tests.
        LoadScene([&, moveDuration, scaleDuration](engine::Scene&) {
            auto* canvas = engine::Canvas::Create("Canvas");
            auto* root = engine::RectTransform::Create("Panel", canvas);
            panel = root->gameObject()->AddComponent<PanelSample>();

            auto* moving = engine::RectTransform::Create("Title", root);
            move = moving->gameObject()->AddComponent<UIMove>();
            move->_hidePos = {0, 600, 0};
            move->_showPos = {0, 200, 0};
            move->m_duration = moveDuration;

            auto* growing = engine::RectTransform::Create("Button", root);
            scale = growing->gameObject()->AddComponent<UIScale>();
            scale->m_duration = scaleDuration;

            auto* back = engine::RectTransform::Create("Back", root);
            back->gameObject()->AddComponent<engine::Image>();
            fade = back->gameObject()->AddComponent<UIFade>();
            fade->_hideValue = {0, 0, 0, 0};
            fade->_showValue = {0, 0, 0, 0.8f};
            fade->m_duration = 0.3f;

            panel->m_elementAnims = {move, scale, fade};
            // Switched off last, once the elements are wired, so that each test begins with a
            // hidden panel and its first ActiveMe has to switch it on.
            root->gameObject()->SetActive(false);
        });
    }
    // This is the position relative to the anchor, the same space as _hidePos and _showPos, so y
    // runs between 600 hidden and 200 shown.
    Vector3 MovePos() { return move->m_curTrf->anchoredPosition3D(); }
    engine::Image* FadeImage() { return fade->m_curImg.get(); }

    PanelSample* panel = nullptr;
    UIMove* move = nullptr;
    UIScale* scale = nullptr;
    UIFade* fade = nullptr;
};

TEST_F(PanelBaseTest, WithoutElementsTheCompletionRunsOnTheNextTweenUpdate) {
    LoadScene([&](engine::Scene& s) {
        panel = engine::GameObject::Create("Empty", s)->AddComponent<PanelSample>();
    });
    panel->gameObject()->SetActive(false);
    int done = 0;
    panel->ActiveMe([&] { ++done; });
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // The completion must not run inside ActiveMe, even with nothing to animate. Callers can rely
    // on it coming later, whatever elements the panel has.
    EXPECT_EQ(done, 0);
    Step();
    EXPECT_EQ(done, 1);
}

TEST_F(PanelBaseTest, ShowRunsTheCompletionAfterTheLongestElement) {
    Build(0.2f, 0.5f);
    int done = 0;
    panel->ActiveMe([&] { ++done; });
    // At 0.45 s the move (0.2) and the fade (0.3) are over but the scale (0.5) is not, so the
    // completion must still wait. The next 0.1 s passes the 0.5 mark.
    StepSeconds(0.45);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(MovePos(), Vector3(0, 200, 0));
    StepSeconds(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(scale->transform()->localScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(FadeImage()->color.a, 0.8f, 1e-4f);
}

TEST_F(PanelBaseTest, HideMovesOutThenDeactivatesThenRunsTheCompletion) {
    Build();
    panel->ActiveMe();
    StepSeconds(0.6);
    // Starts as true so that the final check passes only if the completion ran and found the panel
    // already inactive.
    bool activeAtCompletion = true;
    panel->DeActiveMe([&] { activeAtCompletion = panel->gameObject()->activeSelf(); });
    Step();
    EXPECT_GT(MovePos().y, 200.f);
    StepSeconds(0.2);
    EXPECT_NEAR(MovePos().y, 600.f, 1e-3f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());  // the scale element still runs
    StepSeconds(0.3);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(activeAtCompletion);
    EXPECT_FALSE(move->isShowing);
}

TEST_F(PanelBaseTest, EveryShowStartsFromTheHiddenValuesAlsoAfterAHide) {
    Build();
    panel->ActiveMe();
    StepSeconds(0.1);
    // Shown again after 0.1 s, with the move about halfway. One frame later the values must be
    // near the hidden ones, which shows that the play restarts instead of going on from where it
    // stood.
    panel->ActiveMe();
    Step();
    EXPECT_GT(MovePos().y, 500.f);
    EXPECT_LT(scale->transform()->localScale().x, 0.3f);
    EXPECT_LT(FadeImage()->color.a, 0.2f);

    StepSeconds(0.6);
    panel->DeActiveMe();
    StepSeconds(0.6);
    ASSERT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_NEAR(FadeImage()->color.a, 0.8f, 1e-4f);  // a fade does not fade out

    panel->ActiveMe();
    Step();
    // The hide left alpha at 0.8, so a low value after one frame proves that the show resets the
    // fade to its hidden value first.
    EXPECT_LT(FadeImage()->color.a, 0.2f);
    StepSeconds(0.35);
    EXPECT_NEAR(FadeImage()->color.a, 0.8f, 1e-4f);
}

TEST_F(PanelBaseTest, ShownAgainWhileItsHideIsPendingStaysShown) {
    Build();
    panel->ActiveMe();
    StepSeconds(0.6);
    int hidden = 0, shown = 0;
    panel->DeActiveMe([&] { ++hidden; });
    // At 0.2 s the title has moved out, but the 0.5 s scale keeps the hide pending. The new show
    // must cancel that hide; otherwise the panel would switch off during the second that follows.
    StepSeconds(0.2);
    EXPECT_TRUE(panel->IsHiding());
    panel->ActiveMe([&] { ++shown; });
    StepSeconds(1.0);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // The completion of a cancelled hide is dropped, not run early or late.
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(MovePos(), Vector3(0, 200, 0));
}

TEST_F(PanelBaseTest, NoCompletionRunsIntoADestroyedPanel) {
    Build();
    int ran = 0;
    panel->ActiveMe([&] { ++ran; });
    StepSeconds(0.1);
    // Destroyed 0.1 s into a 0.5 s show, so the completion is still due at that point. The second
    // half repeats this for a hide, on a new panel because the first is gone.
    engine::Object::Destroy(panel->gameObject());
    StepSeconds(1.0);
    EXPECT_EQ(ran, 0);

    Build();
    panel->ActiveMe();
    StepSeconds(0.6);
    panel->DeActiveMe([&] { ++ran; });
    StepSeconds(0.1);
    engine::Object::Destroy(panel->gameObject());
    StepSeconds(1.0);
    EXPECT_EQ(ran, 0);
    // Dropping the completion must also be silent: a tween that touched the destroyed objects and
    // logged an error would show up here.
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(PanelBaseTest, InactiveElementsAreSkippedButTheirDurationsCount) {
    Build(0.2f, 0.8f);
    scale->gameObject()->SetActive(false);
    int done = 0;
    panel->ActiveMe([&] { ++done; });
    // The inactive scale starts no tween, yet its 0.8 s still sets the end: nothing at 0.7 s, done
    // at 0.85 s. The timing of a panel therefore does not change when an element is switched off.
    StepSeconds(0.7);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(engine::Tween::IsTweening(scale->transform()));
    StepSeconds(0.15);
    EXPECT_EQ(done, 1);
}

TEST_F(PanelBaseTest, UIMoveToggleFlipsBetweenShowAndHide) {
    Build();
    panel->ActiveMe();
    StepSeconds(0.6);
    ASSERT_TRUE(move->isShowing);
    move->Toggle();
    // 0.3 s is longer than the 0.2 s move, so each toggle has finished before the next one starts.
    StepSeconds(0.3);
    EXPECT_FALSE(move->isShowing);
    EXPECT_NEAR(MovePos().y, 600.f, 1e-3f);
    move->Toggle();
    StepSeconds(0.3);
    EXPECT_NEAR(MovePos().y, 200.f, 1e-3f);
}

TEST_F(PanelBaseTest, PanelAnimPlaysWithoutSwitchingObjects) {
    PanelAnim* anim = nullptr;
    UIScale* element = nullptr;
    LoadScene([&](engine::Scene&) {
        auto* canvas = engine::Canvas::Create("Canvas");
        auto* root = engine::RectTransform::Create("Group", canvas);
        anim = root->gameObject()->AddComponent<PanelAnim>();
        element = engine::RectTransform::Create("E", root)->gameObject()->AddComponent<UIScale>();
        anim->m_elementAnims = {element};
    });
    int done = 0;
    anim->Hide([&] { ++done; });
    StepSeconds(0.25);
    EXPECT_EQ(done, 1);
    // Unlike a panel's DeActiveMe, this hide shrinks the element to 0 but leaves the group's
    // object active.
    EXPECT_TRUE(anim->gameObject()->activeSelf());
    EXPECT_NEAR(element->transform()->localScale().x, 0.f, 1e-4f);
}

TEST_F(PanelBaseTest, UIManagerRegistersPanelsByTypeOnce) {
    UIManager* manager = nullptr;
    LoadScene([&](engine::Scene& s) {
        auto* root = engine::GameObject::Create("UI", s);
        manager = root->AddComponent<UIManager>();
        auto* a = engine::GameObject::Create("A", root->transform());
        a->AddComponent<PanelSample>();
        a->SetActive(false);
        engine::GameObject::Create("B", root->transform())->AddComponent<PanelSample>();
    });
    // Both panels are listed although they share a type, and the inactive A is found too. The
    // lookup by type then returns A, the first one.
    EXPECT_EQ(manager->_panelBases.size(), 2u);
    EXPECT_TRUE(log().Contains("PanelSamplehas been register !"));
    auto* first = manager->GetPanel<PanelSample>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "A");

    int done = 0;
    manager->Show<PanelSample>([&] { ++done; });
    // PanelSample has no elements here, so one frame is enough for the show to complete, and for
    // the hide after it.
    Step();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(done, 1);
    manager->Hide<PanelSample>();
    Step();
    EXPECT_FALSE(first->gameObject()->activeSelf());

    manager->Show<OtherPanel>();
    manager->Hide<OtherPanel>();
    // OtherPanel was never added, so showing and hiding it only logs. The two expected texts
    // differ by one space and must match exactly.
    EXPECT_TRUE(log().Contains("OtherPanel not register"));
    EXPECT_TRUE(log().Contains("OtherPanelnot register"));
}

}  // namespace
