/*
 * Tests the spline class on its own, without a scene, over a shared set of open and closed shapes
 * in its three modes. Positions are asked for in two ways: by fraction, where the segments share
 * the range 0 to 1 equally, and by distance, where equal steps cover equal lengths. The tests tie
 * the two together and use a dense polyline as the independent measure of length. Later tests
 * cover input out of range, edits between queries, and degenerate or incomplete point lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/spline/Spline.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Unevenly spaced, with a sharp turn, so centripetal and uniform would differ.
const std::vector<Vector3> kPath = {{0, 0, 0}, {1, 0, 4}, {1.5f, 1, 4.2f}, {6, 0, 3}, {6, 2, -2}};
// Two Bézier segments.
const std::vector<Vector3> kBezier = {{0, 0, 0}, {0, 0, 3}, {3, 0, 3}, {3, 0, 0}, {3, 0, -3}, {6, 1, -3}, {6, 1, 0}};

struct Shape {
    const char* name;
    std::vector<Vector3> points;
    SplineMode mode;
    bool closed;
};

// The closed Bézier drops the last of its seven points: a closed path returns to its first anchor,
// so two segments need 3 x 2 = 6 points, while two open ones need 3 x 2 + 1 = 7.
std::vector<Shape> Shapes() {
    return {
        {"linear", kPath, SplineMode::Linear, false},
        {"catmull-rom", kPath, SplineMode::CatmullRom, false},
        {"bezier", kBezier, SplineMode::Bezier, false},
        {"closed linear", kPath, SplineMode::Linear, true},
        {"closed catmull-rom", kPath, SplineMode::CatmullRom, true},
        {"closed bezier", {kBezier.begin(), kBezier.end() - 1}, SplineMode::Bezier, true},
    };
}

// Length of the path between two fractions, measured straight from the curve.
float DensePolylineLength(const Spline& s, float from = 0.f, float to = 1.f, int steps = 20000) {
    // Sums straight chords between evenly spaced fractions. Chords cut corners, so the sum comes
    // out slightly short on curves and the callers compare with a tolerance.
    float total = 0.f;
    Vector3 previous = s.Position(from);
    for (int i = 1; i <= steps; ++i) {
        const Vector3 p = s.Position(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
        total += glm::length(p - previous);
        previous = p;
    }
    return total;
}

TEST(Spline, EndsAtItsEnds) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const Spline s(shape.points, shape.mode, shape.closed);
        ExpectNear(s.Position(0.f), shape.points.front());
        ExpectNear(s.Position(1.f), shape.closed ? shape.points.front() : shape.points.back());
        ExpectNear(s.PositionAtDistance(0.f), s.Position(0.f));
        // On a closed path the full length must read as the end, which is also the start, so
        // wrapping shows no jump here.
        ExpectNear(s.PositionAtDistance(s.Length()), s.Position(1.f));
    }
}

TEST(Spline, ThroughPointsPassesThroughEveryPoint) {
    for (SplineMode mode : {SplineMode::Linear, SplineMode::CatmullRom}) {
        const Spline s(kPath, mode);
        const int last = static_cast<int>(kPath.size()) - 1;
        // Segments take equal shares of the fraction whatever their length: with five points there
        // are four segments, so point 1 lies at 0.25 although its leg is longer than the next one.
        for (int i = 0; i <= last; ++i) ExpectNear(s.Position(static_cast<float>(i) / last), kPath[static_cast<size_t>(i)]);
    }
    // Bézier passes through its anchors only.
    const Spline b(kBezier, SplineMode::Bezier);
    ExpectNear(b.Position(0.5f), kBezier[3]);
}

TEST(Spline, LengthMatchesADensePolyline) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const Spline s(shape.points, shape.mode, shape.closed);
        const float dense = DensePolylineLength(s);
        // The tolerance is relative, 0.1 % of the length, so that long and short shapes are held
        // to the same standard.
        EXPECT_NEAR(s.Length(), dense, dense * 1e-3f);
    }
    // A linear path has no curve to approximate, so its length must match the plain sum of its
    // legs within a much tighter limit.
    float chords = 0.f;
    for (size_t i = 1; i < kPath.size(); ++i) chords += glm::length(kPath[i] - kPath[i - 1]);
    EXPECT_NEAR(Spline(kPath, SplineMode::Linear).Length(), chords, 1e-4f);
}

TEST(Spline, EqualDistancesCoverEqualLengths) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const Spline s(shape.points, shape.mode, shape.closed);
        constexpr int steps = 100;
        const float step = s.Length() / steps;
        for (int i = 0; i < steps; ++i) {
            const float d = static_cast<float>(i) * step;
            const float next = std::min(d + step, s.Length());  // a closed path would wrap past its length
            // Turns two neighbouring distances into fractions and measures the curve between them.
            // If distance were merely scaled to a fraction, short and long segments would give
            // different arcs and break the 1 % limit.
            const float arc = DensePolylineLength(s, s.FractionAtDistance(d), s.FractionAtDistance(next), 200);
            EXPECT_NEAR(arc, step, step * 0.01f) << "at " << d;
            // Distance to fraction and back must return the same distance, so the two conversions
            // have to stay inverses of each other.
            EXPECT_NEAR(s.DistanceAtFraction(s.FractionAtDistance(d)), d, 1e-3f);
        }
    }
}

TEST(Spline, TangentAndRotationFollowTheDirectionOfTravel) {
    const Spline line({{0, 0, 0}, {5, 0, 0}, {5, 0, 5}}, SplineMode::Linear);
    ExpectNear(line.Tangent(0.25f), axis::Right);
    ExpectNear(line.Tangent(0.75f), axis::Forward);
    // Yaw is measured from forward, +z, so facing +x is a yaw of 90 degrees.
    EXPECT_NEAR(Quat::EulerAngles(line.Rotation(0.25f)).y, 90.f, 1e-3f);
    // The line is 10 units long, so distance 7.5 is halfway along its second leg.
    ExpectNear(line.TangentAtDistance(7.5f), axis::Forward);

    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const Spline s(shape.points, shape.mode, shape.closed);
        // The inner fractions stay clear of the joints, at multiples of 0.25 on the open path and
        // 0.2 on the closed one; at a corner of a linear path the tangent jumps and the check
        // below would straddle two directions.
        for (float f : {0.f, 0.13f, 0.37f, 0.66f, 0.88f, 1.f}) {
            const Vector3 tangent = s.Tangent(f);
            EXPECT_NEAR(glm::length(tangent), 1.f, 1e-4f);
            ExpectNear(s.Rotation(f) * axis::Forward, tangent);
            // The ends are left out because the central difference would step outside 0 to 1,
            // where an open path clamps and a closed one wraps round to its other end.
            if (f > 0.f && f < 1.f) {
                const Vector3 ahead = s.Position(f + 1e-3f) - s.Position(f - 1e-3f);
                EXPECT_GT(glm::dot(Vec3::Normalized(ahead), tangent), 0.99f);
            }
        }
    }
}

TEST(Spline, TangentSurvivesAControlPointOnItsAnchor) {
    // The derivative of a cubic Bézier at its start is three times the first control point minus
    // the anchor, which is zero here. The tangent must still be a unit vector pointing where the
    // curve sets off. The path starts at the origin, so a position just after the start serves as
    // that direction.
    const Spline s({{0, 0, 0}, {0, 0, 0}, {4, 0, 4}, {4, 0, 0}}, SplineMode::Bezier);
    const Vector3 start = s.Tangent(0.f);
    EXPECT_NEAR(glm::length(start), 1.f, 1e-4f);
    EXPECT_GT(glm::dot(start, Vec3::Normalized(s.Position(0.01f))), 0.99f);
}

TEST(Spline, ClosestFractionFindsTheNearestPoint) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const Spline s(shape.points, shape.mode, shape.closed);
        for (float f : {0.03f, 0.2f, 0.45f, 0.6f, 0.91f}) {
            const Vector3 onPath = s.Position(f);
            // Steps aside at a right angle to the path, so the nearest point should stay close to
            // where the step began. The answer is compared as a place, not as a fraction, which
            // makes the limit a length.
            const Vector3 side = Vec3::Normalized(glm::cross(s.Tangent(f), axis::Up));
            const float found = s.ClosestFraction(onPath + side * 0.01f);
            EXPECT_LT(Vec3::Distance(s.Position(found), onPath), 2e-3f) << f;
        }
    }
    const Spline open(kPath, SplineMode::CatmullRom);
    // Both points lie beyond an end of the open path, so the answer must settle on that end.
    EXPECT_NEAR(open.ClosestFraction({-3, 0, -3}), 0.f, 1e-4f);
    EXPECT_NEAR(open.ClosestFraction({6, 2, -9}), 1.f, 1e-4f);
}

TEST(Spline, OutOfRangeInputClampsOpenPathsAndWrapsClosedOnes) {
    const Spline open(kPath, SplineMode::CatmullRom);
    ExpectNear(open.Position(1.5f), open.Position(1.f));
    ExpectNear(open.Position(-2.f), open.Position(0.f));
    ExpectNear(open.PositionAtDistance(open.Length() + 3.f), kPath.back());
    EXPECT_EQ(open.FractionAtDistance(-1.f), 0.f);

    const Spline loop(kPath, SplineMode::CatmullRom, true);
    // Whole turns are dropped: 1.25 reads as 0.25, and -0.25 counts back from the end to 0.75.
    ExpectNear(loop.Position(1.25f), loop.Position(0.25f));
    ExpectNear(loop.Position(-0.25f), loop.Position(0.75f));
    ExpectNear(loop.PositionAtDistance(loop.Length() * 1.5f), loop.PositionAtDistance(loop.Length() * 0.5f), 1e-3f);
}

TEST(Spline, ChangesShowAtTheNextQuery) {
    Spline s(kPath, SplineMode::CatmullRom);
    // Asks for a distance and the length before any edit, so that lengths worked out for the old
    // points would show up if they outlived the change.
    const Vector3 before = s.PositionAtDistance(2.f);
    const float length = s.Length();

    std::vector<Vector3> moved = kPath;
    for (Vector3& p : moved) p += Vector3(10, 0, 0);
    s.SetPoints(moved);
    ExpectNear(s.PositionAtDistance(2.f), before + Vector3(10, 0, 0), 1e-3f);
    EXPECT_NEAR(s.Length(), length, 1e-3f);

    // Point 4 is the last one. Moving it to x = 100 stretches the final leg to about 94 units,
    // well past the 50 asked for below. Rebuild comes between this edit and the next query.
    s.SetPoint(4, {100, 0, 0});
    s.Rebuild();
    ExpectNear(s.Position(1.f), {100, 0, 0});
    EXPECT_GT(s.Length(), length + 50.f);

    s.SetClosed(true);
    ExpectNear(s.Position(1.f), moved.front());
    s.SetMode(SplineMode::Linear);
    // Closing the five points adds a fifth segment, so each takes 0.2 of the fraction and 0.1 is
    // the middle of the first.
    ExpectNear(s.Position(0.1f), Vec3::Lerp(moved[0], moved[1], 0.5f));
}

TEST(Spline, DegenerateInputIsSafe) {
    const Spline empty;
    EXPECT_EQ(empty.Length(), 0.f);
    EXPECT_EQ(empty.Position(0.5f), Vector3(0.f));
    EXPECT_EQ(empty.Tangent(0.5f), Vector3(0.f));
    EXPECT_EQ(empty.ClosestFraction({1, 2, 3}), 0.f);

    const Spline single({{1, 2, 3}});
    EXPECT_EQ(single.Position(0.7f), Vector3(1, 2, 3));
    EXPECT_EQ(single.PositionAtDistance(4.f), Vector3(1, 2, 3));

    // Repeated points: no NaN anywhere.
    const Spline repeated({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 1}});
    for (float f = 0.f; f <= 1.f; f += 0.01f) {
        const Vector3 p = repeated.Position(f);
        const Vector3 t = repeated.Tangent(f);
        // A NaN in one component makes the whole sum NaN, so a single check covers all six.
        ASSERT_FALSE(std::isnan(p.x + p.y + p.z + t.x + t.y + t.z)) << f;
    }
    EXPECT_FALSE(std::isnan(repeated.Length()));
    EXPECT_FALSE(std::isnan(repeated.FractionAtDistance(std::nanf(""))));
}

TEST(Spline, BezierWithAnIncompleteSegmentWarnsAndKeepsTheRest) {
    // The capture must exist before the spline does, or a warning raised while building it would
    // be missed.
    LogCapture log;
    std::vector<Vector3> points = kBezier;
    // Seven points make two whole segments; the eighth cannot form a third and is left out, so the
    // path still ends at the seventh.
    points.push_back({9, 9, 9});
    const Spline s(points, SplineMode::Bezier);
    EXPECT_EQ(s.SegmentCount(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Bezier path needs 3k + 1 points"));
    ExpectNear(s.Position(1.f), kBezier.back());
}

}  // namespace
}  // namespace engine
