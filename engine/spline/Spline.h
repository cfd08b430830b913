#pragma once

#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

enum class SplineMode {
    // Straight segments between the points.
    Linear,
    // Centripetal Catmull-Rom (alpha 0.5) through every point: no cusps or self-loops on uneven spacing.
    CatmullRom,
    // Cubic Bézier: anchor, control, control, anchor, control, control, anchor ... (3k + 1 points;
    // closed, 3k points and the last segment returns to the first anchor).
    Bezier,
};

// A path through points. "Fraction" runs 0..1 over the whole path with an equal share per segment;
// "distance" runs 0..Length() along the arc, so equal steps of distance cover equal lengths.
// Open paths clamp out-of-range inputs; closed ones wrap them.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<Vector3> points, SplineMode mode = SplineMode::CatmullRom, bool closed = false);

    // Any change marks the path for a rebuild; the next query rebuilds it, or Rebuild() does it now.
    void SetPoints(std::vector<Vector3> points);
    // Ignores an index out of range.
    void SetPoint(int index, const Vector3& point);
    void SetMode(SplineMode mode);
    void SetClosed(bool closed);
    // Arc-length samples per segment, 1..1024 (default 64).
    void SetSamplesPerSegment(int samples);
    void Rebuild();

    const std::vector<Vector3>& points() const { return points_; }
    SplineMode mode() const { return mode_; }
    bool closed() const { return closed_; }
    int SegmentCount() const;
    float Length() const;

    Vector3 Position(float fraction) const;
    // Unit direction of travel; zero for a path with no length.
    Vector3 Tangent(float fraction) const;
    // +Z along the tangent, +Y toward up.
    Quaternion Rotation(float fraction, const Vector3& up = axis::Up) const;

    Vector3 PositionAtDistance(float distance) const;
    Vector3 TangentAtDistance(float distance) const;
    Quaternion RotationAtDistance(float distance, const Vector3& up = axis::Up) const;

    float FractionAtDistance(float distance) const;
    float DistanceAtFraction(float fraction) const;
    // Fraction of the path point nearest to `point`.
    float ClosestFraction(const Vector3& point) const;

private:
    // Cubic Hermite form: exact at both ends whatever the mode.
    struct Segment {
        Vector3 start, end, startTangent, endTangent;
        Vector3 At(float u) const;
        Vector3 Derivative(float u) const;
        float ArcLength(float from, float to) const;
    };

    void EnsureBuilt() const;
    void BuildSegments() const;
    void BuildTable() const;
    float WrapFraction(float fraction) const;
    // Segment index and local parameter of a fraction that is already wrapped or clamped.
    const Segment& Locate(float fraction, float& u) const;

    std::vector<Vector3> points_;
    SplineMode mode_ = SplineMode::CatmullRom;
    bool closed_ = false;
    int samplesPerSegment_ = 64;

    mutable bool dirty_ = true;
    mutable std::vector<Segment> segments_;
    // Arc length from the start and position at each of segments * samples + 1 evenly spaced fractions.
    mutable std::vector<float> arcLength_;
    mutable std::vector<Vector3> samples_;
};

}  // namespace engine
