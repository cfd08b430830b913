/*
 * Reads the path transforms' world positions anew on each call; skipped points make the result
 * shorter than _paths, so indices need not match.
 */
#include "game/shell/components/MyPath.h"

std::vector<engine::Vector3> MyPath::GetPaths() const {
    std::vector<engine::Vector3> points;
    points.reserve(_paths.size());
    for (const auto& point : _paths)
        if (const engine::Transform* t = point.get()) points.push_back(t->position());
    return points;
}
