#pragma once

#include <string>

#include "engine/mesh/Renderer.h"

namespace engine {

// A flat picture standing in the world: a sprite of the sprite registry by name, on a quad of
// `size` metres facing -Z of its object. Swap the picture by changing `sprite`.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string s) : sprite(std::move(s)) {}
    SpriteRenderer(const SpriteRenderer& other) = default;

    RendererKind kind() const override { return RendererKind::Sprite; }
    Bounds bounds() const override;

    std::string sprite;
    Color color = Color::White();
    Vector2 size{1, 1};
    bool flipX = false;
    bool flipY = false;
};

}  // namespace engine
