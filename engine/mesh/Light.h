#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

enum class LightType { Directional };
enum class LightShadows { None, Soft };

// A directional light shining along its object's +Z. The renderer uses the first active one.
class Light : public Component {
public:
    Light() = default;
    Light(const Light& other) = default;

    LightType type = LightType::Directional;
    LightShadows shadows = LightShadows::Soft;
    float intensity = 0.65f;
    float shadowStrength = 0.6f;

    // Settable and tweenable through a value tween.
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = Color::White();
};

}  // namespace engine
