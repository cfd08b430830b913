/*
 * Runs the different kinds of tween frame by frame and checks what they do to transforms and
 * captured variables, midway and at the end. A step is a sixtieth of a second, so 30 steps are
 * half a second of tween time. Value tweens read through a getter and write through a setter, both
 * holding references to test locals that must outlive the steps. Midway values are compared with a
 * tolerance, while many end values must be exact. Most midway checks use the linear ease so that
 * the expected value is simple proportion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/QuaternionMath.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

class TweenKindsTest : public fifteen::testing::TweenFixture {};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    return Quat::Angle(a, b);
}

}  // namespace

TEST_F(TweenKindsTest, EveryEaseShapesTheValueAsItsFormula) {
    // Walks the enum by number, so it relies on the eases having consecutive values from Linear to
    // InOutBounce; one placed after InOutBounce would not be covered.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        GameObject* owner = Owner();
        float value = 0.f;
        // Going from 0 to 1 makes the tweened value equal to the eased fraction itself, so it can
        // be compared directly with Evaluate.
        Tween::To(
            owner, [&] { return value; }, [&](float v) { value = v; }, 1.f, 1.f)
            .SetEase(ease);
        for (int frame = 1; frame <= 60; ++frame) {
            Step();
            if (frame % 15 == 0) {
                EXPECT_NEAR(value, Evaluate(ease, frame / 60.f), 1e-4f) << "ease " << e;
            }
        }
        // The last frame must land on the target, whatever rounding the ease formula brings.
        EXPECT_FLOAT_EQ(value, 1.f);
    }
}

TEST_F(TweenKindsTest, EaseParametersAndCurvesReachTheTween) {
    GameObject* owner = Owner();
    float back = 0.f;
    float curved = 0.f;
    Tween::To(
        owner, [&] { return back; }, [&](float v) { back = v; }, 1.f, 1.f)
        .SetEase(Ease::OutBack, 3.f);
    // A curve over [0, 2] is read over its whole length.
    const AnimationCurve curve = AnimationCurve::Linear(0.f, 0.f, 2.f, 10.f);
    Tween::To(
        owner, [&] { return curved; }, [&](float v) { curved = v; }, 1.f, 1.f)
        .SetEase(curve);
    Step(30);
    EXPECT_NEAR(back, Evaluate(Ease::OutBack, 0.5f, 3.f), 1e-4f);
    // Shows that the parameter matters at the halfway point; otherwise the check above would also
    // pass if the tween ignored the 3 and used its default.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.5f, 3.f), Evaluate(Ease::OutBack, 0.5f));
    // Half the time reads the curve at 1 of its length of 2, which gives 5. The tween spans 0 to
    // 1, so the value is 5 too, and curve output above 1 is not cut off.
    EXPECT_NEAR(curved, 5.f, 1e-3f);
}

TEST_F(TweenKindsTest, MovesWorldAndLocalAndSingleAxes) {
    Transform* parent = Make({10, 0, 0});
    Transform* child = Make();
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 2, 3});
    Tween::Move(child, {0, 0, 0}, 0.5f);
    Step(30);
    ExpectNear(child->position(), {0, 0, 0});
    // The parent stands at x = 10, so reaching the world origin takes a local x of -10.
    ExpectNear(child->localPosition(), {-10, 0, 0});

    Tween::LocalMove(child, {1, 1, 1}, 0.5f);
    Step(30);
    ExpectNear(child->localPosition(), {1, 1, 1});

    // A single-axis move leaves the other axes to whoever else moves them.
    Tween::LocalMoveY(child, 5.f, 0.5f).SetEase(Ease::Linear);
    Tween::LocalMoveZ(child, 7.f, 0.5f).SetEase(Ease::Linear);
    Step(15);
    // Halfway, y has gone from 1 to 3 on its way to 5, and z from 1 to 4 on its way to 7. Both
    // tweens run on one transform, so a write of the whole position from stale values would undo
    // the other.
    ExpectNear(child->localPosition(), {1, 3, 4});
    Step(15);
    ExpectNear(child->localPosition(), {1, 5, 7});

    Tween::MoveX(child, 12.5f, 0.5f, true);
    Step(30);
    EXPECT_FLOAT_EQ(child->position().x, 12.f);  // snapped: half to even
}

TEST_F(TweenKindsTest, ScaleUniformAndOneAxis) {
    Transform* t = Make();
    Tween::Scale(t, 2.f, 0.25f);
    Step(15);
    EXPECT_EQ(t->localScale(), Vector3(2.f));
    Tween::ScaleX(t, 0.f, 0.25f);
    Step(15);
    // Only x goes to zero; y and z keep the 2 left by the uniform scale before it.
    EXPECT_EQ(t->localScale(), Vector3(0.f, 2.f, 2.f));
}

TEST_F(TweenKindsTest, RotateModes) {
    // Fast takes the short way: from 0 to 350 degrees of yaw is ten degrees back.
    Transform* fast = Make();
    Tween::Rotate(fast, Vector3(0, 350, 0), 1.f).SetEase(Ease::Linear);
    Step(30);
    EXPECT_NEAR(AngleBetween(fast->rotation(), Quat::Euler(0, -5, 0)), 0.f, 0.05f);

    // FastBeyond360 runs the angles themselves.
    Transform* beyond = Make();
    Tween::Rotate(beyond, Vector3(0, 350, 0), 1.f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(30);
    // Half of 350 degrees is 175, reached the long way round.
    EXPECT_NEAR(AngleBetween(beyond->rotation(), Quat::Euler(0, 175, 0)), 0.f, 0.05f);

    // Relative turns about world up by more than a full turn, the whole way round.
    Transform* ring = Make();
    ring->SetRotation(Quat::Euler(0, 30, 0));
    Tween::Rotate(ring, Vector3(0, 1.2f * 360.f, 0), 1.f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
    Step(15);
    // The turn is 1.2 x 360 = 432 degrees, and a quarter of it is 108. Taking the short way to the
    // same end would cover only 72 degrees and stand at 30 + 18 by now.
    EXPECT_NEAR(AngleBetween(ring->rotation(), Quat::Euler(0, 30 + 108, 0)), 0.f, 0.05f);
    Step(45);
    EXPECT_NEAR(AngleBetween(ring->rotation(), Quat::Euler(0, 30 + 432, 0)), 0.f, 0.05f);

    // Local axis add turns about the object's own axes.
    Transform* tilted = Make();
    tilted->SetRotation(Quat::Euler(90, 0, 0));
    Tween::Rotate(tilted, Vector3(0, 0, 90), 0.5f, RotateMode::LocalAxisAdd);
    Step(30);
    // Multiplying on the right applies the added turn in the object's own frame; on the left it
    // would turn about the world axes.
    EXPECT_NEAR(AngleBetween(tilted->rotation(), Quat::Euler(90, 0, 0) * Quat::Euler(0, 0, 90)), 0.f, 0.05f);

    // To a quaternion, local.
    Transform* q = Make();
    Tween::LocalRotate(q, Quat::Euler(0, 180, 0), 0.5f);
    Step(30);
    EXPECT_NEAR(AngleBetween(q->localRotation(), Quat::Euler(0, 180, 0)), 0.f, 0.05f);
}

TEST_F(TweenKindsTest, LookAtTurnsToFaceThePointAsItWasAtTheCall) {
    Transform* t = Make();
    Tween::LookAt(t, {5, 5, 0}, 0.5f);
    t->SetPosition({0, 5, 0});  // moving afterwards does not change the end rotation
    Step(30);
    // From the origin, (5, 5, 0) lies along (1, 1, 0). Seen from the new position it would lie
    // along plain +x.
    EXPECT_NEAR(AngleBetween(t->rotation(), Quat::LookRotation({1, 1, 0})), 0.f, 0.05f);

    Transform* yaw = Make();
    Tween::LookAt(yaw, {0, 10, -3}, 0.5f, LookAxis::YawOnly);
    Step(30);
    // The height of 10 is ignored, which leaves the direction (0, 0, -3): straight back, a yaw of
    // 180 degrees.
    EXPECT_NEAR(AngleBetween(yaw->rotation(), Quat::Euler(0, 180, 0)), 0.f, 0.05f);
}

TEST_F(TweenKindsTest, JumpPeaksAboveTheStraightLineAndLandsOnTheTarget) {
    Transform* t = Make({0, 1, 0});
    float highest = -1e9f;
    Tween::Jump(t, {4, 3, 0}, 2.5f, 1, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
        // Subtracts the height of the straight line at the current x, which climbs from 1 to 3
        // while x goes from 0 to 4, so only the jump's own height is recorded.
        highest = std::max(highest, t->position().y - (1.f + 2.f * t->position().x / 4.f));
    });
    Step(30);
    ExpectNear(t->position(), {2, 2 + 2.5f, 0});
    Step(30);
    EXPECT_EQ(t->position(), Vector3(4, 3, 0));
    EXPECT_NEAR(highest, 2.5f, 1e-3f);

    Transform* hops = Make();
    Tween::Jump(hops, {3, 0, 0}, 1.f, 3, 0.9f).SetEase(Ease::Linear).SetDelay(0.2f);
    // The delay takes 12 frames. The 54 frames of the jump split into three hops of 18, so 9 more
    // reach the top of the first, half a unit along.
    Step(12 + 9);  // the middle of the first hop
    ExpectNear(hops->position(), {0.5f, 1.f, 0});
    Step(18);  // 0.3 s further: the middle of the second hop
    ExpectNear(hops->position(), {1.5f, 1.f, 0});
    Step(30);
    EXPECT_EQ(hops->position(), Vector3(3, 0, 0));
}

TEST_F(TweenKindsTest, PunchStaysWithinItsStrengthAndComesBackToRest) {
    Transform* t = Make({1, 1, 1});
    const Vector3 punch(0, 2, 0);
    float most = 0.f;
    float least = 0.f;
    Tween::PunchPosition(t, punch, 1.f, 10, 0.5f).OnUpdate([&] {
        const float dy = t->localPosition().y - 1.f;
        most = std::max(most, dy);
        least = std::min(least, dy);
        // An axis with no punch must not move at all.
        EXPECT_FLOAT_EQ(t->localPosition().x, 1.f);
    });
    Step(60);
    EXPECT_EQ(t->localPosition(), Vector3(1, 1, 1));
    EXPECT_LE(most, 2.f);
    EXPECT_GT(most, 1.5f);
    EXPECT_LT(least, 0.f);
    EXPECT_GE(least, -1.f);  // elasticity halves the swings past the start

    Transform* s = Make();
    Tween::PunchScale(s, Vector3(0.5f), 0.5f);
    // Half a second is 30 frames; the extra one makes sure the tween has finished.
    Step(31);
    EXPECT_EQ(s->localScale(), Vector3(1.f));
}

TEST_F(TweenKindsTest, ShakeStaysWithinItsStrengthDecaysAndEndsAtTheStart) {
    // A fixed seed makes the shakes repeat from one test run to the next, while the 20 rounds draw
    // on different parts of the sequence.
    Random::InitState(1234);
    const Vector3 strength(0.5f, 0.25f, 0.f);
    const float duration = 1.f;
    for (int run = 0; run < 20; ++run) {
        Transform* t = Make({3, 4, 5});
        float earlyMax = 0.f;
        float lateMax = 0.f;
        int frame = 0;
        Tween::ShakePosition(t, duration, strength, 25, 90.f).OnUpdate([&] {
            ++frame;
            const Vector3 off = t->localPosition() - Vector3(3, 4, 5);
            // Counting callbacks gives the elapsed fraction, as the tween lasts 60 frames and
            // reports once in each.
            const float u = frame / 60.f;
            EXPECT_LE(std::fabs(off.x), strength.x + 1e-5f);
            EXPECT_LE(std::fabs(off.y), strength.y + 1e-5f);
            EXPECT_NEAR(off.z, 0.f, 1e-5f);
            // Fading out: the swing never exceeds the linear envelope, one direction change of slack.
            const float envelope = (1.f - u) + 1.f / 25.f;
            // At half time the envelope is 0.5 + 0.04 = 0.54, so x may stray at most 0.27 from its
            // start.
            EXPECT_LE(std::fabs(off.x), strength.x * envelope + 1e-5f);
            EXPECT_LE(std::fabs(off.y), strength.y * envelope + 1e-5f);
            const float size = glm::length(off);
            // The first and last 30 % of the shake are compared and the middle is ignored, so the
            // fade shows clearly in spite of the random swings.
            if (u <= 0.3f) earlyMax = std::max(earlyMax, size);
            if (u >= 0.7f) lateMax = std::max(lateMax, size);
        });
        Step(60);
        EXPECT_EQ(t->localPosition(), Vector3(3, 4, 5));
        EXPECT_GT(earlyMax, 0.1f);
        EXPECT_LT(lateMax, earlyMax);
    }
}

TEST_F(TweenKindsTest, RotationShakeWithYoyoLoopsEndsAtTheStartRotation) {
    Random::InitState(77);
    Transform* t = Make();
    const Quaternion start = Quat::Euler(0, 0, 15);
    t->SetLocalRotation(start);
    float widest = 0.f;
    // Three loops of 0.15 s take 27 frames, so the 30 steps below run past the end. An odd number
    // of yoyo loops ends on a forward pass, and a shake finishes that pass at rest, back at the
    // start rotation.
    Tween::ShakeRotation(t, 0.15f, Vector3(0, 0, 20), 10, 90.f).SetLoops(3, LoopType::Yoyo).OnUpdate([&] {
        widest = std::max(widest, AngleBetween(t->localRotation(), start));
    });
    Step(30);
    EXPECT_LT(AngleBetween(t->localRotation(), start), 1e-3f);
    // Without a lower bound, a shake that never moved would pass the other two checks.
    EXPECT_GT(widest, 1.f);
    EXPECT_LE(widest, 20.f + 1e-3f);
}

TEST_F(TweenKindsTest, LinearPathRunsAtConstantSpeedAndEndsOnTheLastPoint) {
    Transform* t = Make();
    // Legs of length 1 and 3: a quarter of the time brings it to the corner.
    Tween::Path(t, {{1, 0, 0}, {1, 0, 3}}, 2.f).SetEase(Ease::Linear);
    Step(30);
    ExpectNear(t->position(), {1, 0, 0});
    Step(60);
    // The path begins where the object stands, which is not in the list. Its 4 units in 2 s make 2
    // units a second, so 1.5 s covers 3: the first leg and 2 units of the second.
    ExpectNear(t->position(), {1, 0, 2});
    Step(30);
    EXPECT_EQ(t->position(), Vector3(1, 0, 3));
}

TEST_F(TweenKindsTest, CurvedPathPassesThroughItsPointsAndFacesAhead) {
    Transform* t = Make();
    const std::vector<Vector3> points{{2, 0, 2}, {4, 0, 0}, {6, 0, 2}};
    float nearest = 1e9f;
    Tween::Path(t, points, 1.f, {.type = PathType::CatmullRom, .lookAhead = 0.01f})
        .SetEase(Ease::Linear)
        .OnUpdate([&] { nearest = std::min(nearest, Vec3::Distance(t->position(), points[1])); });
    Step(10);
    // Early on it heads for the first point, up and to the right.
    const Vector3 f = t->forward();
    // Forward is the object's +z axis turned by its rotation, so this checks the facing, not the
    // position.
    EXPECT_GT(f.x, 0.3f);
    EXPECT_GT(f.z, 0.3f);
    Step(50);
    EXPECT_EQ(t->position(), Vector3(6, 0, 2));
    // Frames sample the curve and need not land on the middle point itself, so the closest
    // approach is held to a small distance instead of zero.
    EXPECT_LT(nearest, 0.1f);
}

TEST_F(TweenKindsTest, ClosedPathComesBackToTheStart) {
    Transform* t = Make({1, 1, 1});
    Tween::LocalPath(t, {{2, 1, 1}, {2, 1, 2}}, 1.f, {.type = PathType::CatmullRom, .closed = true});
    Step(30);
    // Being well away at half time shows that the object has gone round, not merely stayed where
    // it was.
    EXPECT_GT(Vec3::Distance(t->localPosition(), {1, 1, 1}), 0.5f);
    Step(30);
    ExpectNear(t->localPosition(), {1, 1, 1}, 1e-5f);
}

TEST_F(TweenKindsTest, ValueTweensOfEveryType) {
    GameObject* owner = Owner();
    // The target of five thousand million does not fit in 32 bits, so a narrowing anywhere on the
    // way would spoil the end value.
    std::int64_t coins = 0;
    std::vector<std::int64_t> shown;
    Color color = Color::White();
    Vector2 anchored(0, 0);
    Quaternion q = Quat::Identity();
    Tween::To<std::int64_t>(
        owner, [&] { return coins; },
        [&](std::int64_t v) {
            coins = v;
            shown.push_back(v);
        },
        std::int64_t{5'000'000'000}, 1.f);
    Tween::To(
        owner, [&] { return color; }, [&](Color c) { color = c; }, Color::Clear(), 0.5f)
        .SetEase(Ease::Linear);
    Tween::To(
        owner, [&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2(100, -50), 0.5f);
    Tween::To(
        owner, [&] { return q; }, [&](Quaternion v) { q = v; }, Quat::Euler(0, 90, 0), 0.5f)
        .SetEase(Ease::Linear);
    Step(15);
    EXPECT_NEAR(color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(AngleBetween(q, Quat::Euler(0, 45, 0)), 0.f, 0.05f);
    Step(45);
    EXPECT_EQ(coins, 5'000'000'000);
    // The count must never step back on its way up, even between neighbouring frames.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(color, Color::Clear());
    EXPECT_EQ(anchored, Vector2(100, -50));

    int seen = -1;
    // Both ends are passed in, so this form takes no getter, only a callback for the values:
    // halfway from 10 to 20 is 15.
    Tween::Value(owner, 10, 20, 0.5f, [&](int v) { seen = v; }).SetEase(Ease::Linear);
    Step(15);
    EXPECT_EQ(seen, 15);
    Step(15);
    EXPECT_EQ(seen, 20);
}

TEST_F(TweenKindsTest, IntTweenRoundsHalfToEven) {
    GameObject* owner = Owner();
    int v = 0;
    Tween::To(
        owner, [&] { return v; }, [&](int x) { v = x; }, 5, 1.f)
        .SetEase(Ease::Linear);
    Step(30);  // 2.5
    EXPECT_EQ(v, 2);
}

TEST_F(TweenKindsTest, DelayedCallsOnRealTimeByDefaultOrOnGameTime) {
    GameObject* owner = Owner();
    int real = 0;
    int game = 0;
    // Stops game time while real time goes on, so the two delays part ways.
    Time::SetTimeScale(0.f);
    Tween::DelayedCall(owner, 0.5f, [&] { ++real; });
    // The final false puts this call on game time; the one above leaves it out and runs on real
    // time.
    Tween::DelayedCall(
        owner, 0.5f, [&] { ++game; }, false);
    Step(29);
    EXPECT_EQ(real, 0);
    Step(1);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    Time::SetTimeScale(1.f);
    // The game-time delay has made no progress so far and needs its full 30 frames. The other call
    // must not fire a second time.
    Step(30);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
}

TEST_F(TweenKindsTest, ValueTweenNeedsGetterAndSetter) {
    TweenHandle h = Tween::To<float>(
        Owner(), nullptr, [](float) {}, 1.f, 1.f);
    // A missing getter gives back an inactive handle and a logged error, so callers can test the
    // handle.
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "getter"));
}
