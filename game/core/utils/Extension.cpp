/*
 * Makes batches of template copies for the scene and computes the line segments of a debug circle;
 * it keeps no state and draws nothing itself.
 */
#include "game/core/utils/Extension.h"

#include <cmath>
#include <numbers>

std::vector<engine::GameObject*> Extension::ClonePrefabs(engine::Transform* parent, const engine::GameObject& prefab,
                                                         int amount, bool hide) {
    std::vector<engine::GameObject*> clones;
    // A zero or negative amount skips the loop and gives an empty list.
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* clone = engine::Object::Instantiate(prefab, parent);
        if (hide) clone->SetActive(false);
        clones.push_back(clone);
    }
    return clones;
}

std::vector<Extension::Segment> Extension::DrawGizmosCircle(const engine::Vector3& center, float radius) {
    return DrawGizmosCircle(center, engine::Quaternion(1, 0, 0, 0), radius);
}

std::vector<Extension::Segment> Extension::DrawGizmosCircle(const engine::Vector3& center,
                                                            const engine::Quaternion& rotation, float radius) {
    constexpr int kPoints = 100;
    std::vector<engine::Vector3> points;
    points.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const float a = static_cast<float>(i) * 2.f * std::numbers::pi_v<float> / kPoints;
        // The offset is turned before the centre is added, so the rotation tilts the circle about
        // its own centre.
        points.push_back(center + rotation * engine::Vector3(std::cos(a) * radius, 0, std::sin(a) * radius));
    }
    std::vector<Segment> segments;
    segments.reserve(kPoints - 1);
    // Stops one short because a segment needs a following point: the last joins points 98 and 99,
    // leaving a gap of 3.6 degrees.
    for (int i = 0; i + 1 < kPoints; ++i) segments.emplace_back(points[i], points[i + 1]);
    return segments;
}
