#pragma once

namespace engine {

// How the values of two touching materials are combined. When the two differ, the later one in
// this list wins (Maximum over Multiply over Minimum over Average).
enum class MaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface of a collider.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.f;  // 0 keeps no speed after a hit, 1 keeps all of it
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;

    static float Combine(float a, MaterialCombine ma, float b, MaterialCombine mb);
};

}  // namespace engine
