/*
 * Merges one surface value of two touching colliders into the single number used for the contact.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>

namespace engine {

float PhysicsMaterial::Combine(float a, MaterialCombine ma, float b, MaterialCombine mb) {
    // With 0.2 as Average and 0.6 as Maximum the result is 0.6, in either order.
    switch (std::max(ma, mb)) {
        case MaterialCombine::Average: return (a + b) * 0.5f;
        case MaterialCombine::Minimum: return std::min(a, b);
        case MaterialCombine::Multiply: return a * b;
        case MaterialCombine::Maximum: return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace engine
