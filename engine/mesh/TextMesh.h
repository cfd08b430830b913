#pragma once

#include <string>

#include "engine/mesh/Renderer.h"

namespace engine {

// Text standing in the world, facing -Z of its object (towards a camera looking along +Z), read
// left to right along +X. One line is characterSize * fontSize * 0.1 metres tall.
class TextMesh : public Renderer {
public:
    TextMesh() = default;
    explicit TextMesh(std::string t) : text(std::move(t)) {}
    TextMesh(const TextMesh& other) = default;

    // Which point of the text block sits at the object's origin.
    enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    // How lines of different lengths line up.
    enum class Alignment { Left, Center, Right };

    RendererKind kind() const override { return RendererKind::Text; }
    Bounds bounds() const override;

    std::string text;
    int fontSize = 32;
    float characterSize = 0.1f;
    float lineSpacing = 1.f;
    Color color = Color::White();
    Anchor anchor = Anchor::MiddleCenter;
    Alignment alignment = Alignment::Center;
    bool bold = false;

    float lineHeight() const { return characterSize * static_cast<float>(fontSize) * 0.1f; }
    int lineCount() const;
};

}  // namespace engine
