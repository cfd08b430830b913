#include "game/minigames/game03_dalgona/CandyShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <glm/geometric.hpp>

#include "engine/mesh/ShapeExtruder.h"
#include "engine/physics/SphereCollider.h"
#include "engine/spline/SplinePath.h"
#include "game/core/Log.h"
#include "game/core/Tag.h"
#include "game/core/scenes/SceneProps.h"

namespace Game3 {

namespace {

using engine::Vector2;
using engine::Vector3;
using T = DalgonaTuning;

constexpr engine::Color kOuter = engine::Color::Hex(0xC7863A);
constexpr engine::Color kInner = engine::Color::Hex(0xEDBE6A);
constexpr float kPi = std::numbers::pi_v<float>;

// Rotated so that it starts at its point nearest the player (the lowest y).
std::vector<Vector2> FromNearest(std::vector<Vector2> outline) {
    const auto lowest = std::min_element(outline.begin(), outline.end(),
                                         [](const Vector2& a, const Vector2& b) { return a.y < b.y; });
    std::rotate(outline.begin(), lowest, outline.end());
    return outline;
}

// Rotated to start `by` steps on, so that the needle comes down on a straight stretch, away from a
// corner where the pieces on both sides would lie within its reach.
std::vector<Vector2> StartAt(std::vector<Vector2> outline, std::size_t by) {
    if (!outline.empty())
        std::rotate(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(by % outline.size()),
                    outline.end());
    return outline;
}

Vector3 OnCandy(const Vector2& p, float y) {
    return {p.x, y, p.y};
}

// Where a piece's collider sits: at the middle of its outline step, moved along the ray from the
// centre by `offset` (outward when positive).
Vector3 ColliderCentre(const Vector2& a, const Vector2& b, float offset) {
    const Vector2 mid = (a + b) * 0.5f;
    const float length = glm::length(mid);
    const Vector2 at = length > 1e-5f ? mid * ((length + offset) / length) : mid;
    return OnCandy(at, T::kCandyThickness * 0.5f);
}

template <class Part>
Part* BuildPiece(const std::string& name, engine::Transform* candy, const std::vector<Vector2>& shape,
                 engine::Color color, const Vector3& centre, const char* tag) {
    engine::GameObject* go = SceneProps::Prop(
        name, candy, engine::ShapeExtruder::Extrude(shape, T::kCandyThickness, name), color, {0, 0, 0});
    go->SetTag(tag);
    auto* collider = go->AddComponent<engine::SphereCollider>();
    collider->SetRadius(T::kPieceRadius);
    collider->SetCenter(centre);
    auto* part = go->AddComponent<Part>();
    part->_sphereCollider = collider;
    return part;
}

}  // namespace

std::vector<Vector2> CandyShapeBuilder::Resample(const std::vector<Vector2>& outline, int count) {
    std::vector<Vector2> points;
    if (outline.size() < 2 || count < 1) return points;
    const std::size_t n = outline.size();
    float perimeter = 0.f;
    for (std::size_t i = 0; i < n; ++i) perimeter += glm::distance(outline[i], outline[(i + 1) % n]);
    if (!(perimeter > 0.f)) return points;
    const float step = perimeter / static_cast<float>(count);
    std::size_t edge = 0;
    float edgeStart = 0.f;
    for (int k = 0; k < count; ++k) {
        const float at = step * static_cast<float>(k);
        float edgeLength = glm::distance(outline[edge], outline[(edge + 1) % n]);
        while (edgeStart + edgeLength < at && edge + 1 < n) {
            edgeStart += edgeLength;
            ++edge;
            edgeLength = glm::distance(outline[edge], outline[(edge + 1) % n]);
        }
        const float u = edgeLength > 0.f ? std::clamp((at - edgeStart) / edgeLength, 0.f, 1.f) : 0.f;
        points.push_back(outline[edge] + (outline[(edge + 1) % n] - outline[edge]) * u);
    }
    return points;
}

bool CandyShapeBuilder::IsStarShaped(const std::vector<Vector2>& outline) {
    if (outline.size() < 3) return false;
    float turned = 0.f;
    int sign = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (glm::length(a) < 1e-5f) return false;
        const float step = std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b));
        const int s = step > 0.f ? 1 : (step < 0.f ? -1 : 0);
        if (s == 0 || (sign != 0 && s != sign)) return false;
        sign = s;
        turned += step;
    }
    // Once round the centre.
    return std::abs(std::abs(turned) - 2.f * kPi) < 1e-3f;
}

std::vector<Vector2> CandyShapeBuilder::Circle() {
    std::vector<Vector2> points;
    constexpr int kCount = 28;
    for (int i = 0; i < kCount; ++i) {
        const float a = -kPi * 0.5f + 2.f * kPi * static_cast<float>(i) / kCount;
        points.push_back(Vector2{std::cos(a), std::sin(a)} * 0.42f);
    }
    return points;
}

std::vector<Vector2> CandyShapeBuilder::Triangle() {
    std::vector<Vector2> corners;
    for (int i = 0; i < 3; ++i) {
        const float a = kPi * 0.5f + 2.f * kPi * static_cast<float>(i) / 3.f;
        // Its centre a little below the middle, so the three sides sit evenly in the round candy.
        corners.push_back(Vector2{std::cos(a), std::sin(a)} * 0.54f + Vector2{0, -0.05f});
    }
    // Ten steps a side, starting in the middle of the side nearest the player.
    return StartAt(Resample({corners[1], corners[2], corners[0]}, 30), 5);
}

std::vector<Vector2> CandyShapeBuilder::Star() {
    // Four steps an edge, from the inner corner nearest the player, then on to its edge's middle.
    return StartAt(Resample(FromNearest(engine::ShapeExtruder::Star(5, 0.56f, 0.25f)), 40), 2);
}

std::vector<Vector2> CandyShapeBuilder::Heart() {
    // The classic heart curve from its bottom tip round, lifted so its middle is the candy's centre.
    std::vector<Vector2> dense;
    constexpr int kDense = 240;
    for (int i = 0; i < kDense; ++i) {
        const float t = kPi + 2.f * kPi * static_cast<float>(i) / kDense;
        const float x = 16.f * std::pow(std::sin(t), 3.f);
        const float y =
            13.f * std::cos(t) - 5.f * std::cos(2.f * t) - 2.f * std::cos(3.f * t) - std::cos(4.f * t);
        dense.push_back(Vector2{x, y + 2.5f} * 0.031f);
    }
    return StartAt(Resample(dense, 36), 2);
}

Dalgona* CandyShapeBuilder::Build(engine::Transform* parent, const DalgonaTuning::Shape& shape,
                                  const std::vector<Vector2>& outline) {
    if (outline.size() < 3 || !IsStarShaped(outline)) {
        Log::Error("CandyShapeBuilder: the outline of ", shape.name, " (", outline.size(),
                   " points) cannot be cut into pieces; no candy");
        return nullptr;
    }
    engine::GameObject* root = engine::GameObject::Create(std::string("Dalgona") + shape.name, parent);
    engine::Transform* candy = root->transform();
    const std::size_t n = outline.size();
    std::vector<Vector3> route;
    route.reserve(n);
    for (const Vector2& p : outline) route.push_back(OnCandy(p, T::kCandyThickness * 0.5f));
    root->AddComponent<engine::SplinePath>()->SetPoints(std::move(route), engine::SplineMode::Linear, true);

    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % n];
        const Vector2 rimA = glm::normalize(a) * T::kCandyRadius, rimB = glm::normalize(b) * T::kCandyRadius;
        const std::string index = std::to_string(i + 1);
        BuildPiece<DalgonaPartOut>("Out" + index, candy, {a, rimA, rimB, b}, kOuter,
                                   ColliderCentre(a, b, T::kPieceOffset), Tag::Dalgona_Out);
        BuildPiece<DalgonaPartIn>("In" + index, candy, {Vector2{0, 0}, a, b}, kInner,
                                  ColliderCentre(a, b, -T::kPieceOffset), Tag::Dalgona_In);
    }

    auto* dalgona = root->AddComponent<Dalgona>();
    dalgona->_totalTime = shape.totalTime;
    dalgona->_stableTime = shape.stableTime;
    dalgona->_unStableTime = shape.unStableTime;
    root->SetActive(false);
    return dalgona;
}

}  // namespace Game3
