#pragma once

#include <memory>

#include "engine/ui/Sprite.h"

namespace engine {

class Texture;

// Paints a procedural sprite's shapes into a texture with smooth edges. Shapes are laid down in order;
// a shape with a clear colour cuts a hole in what is below it.
class SpriteRasterizer {
public:
    static std::shared_ptr<Texture> Rasterize(const Sprite& sprite, int width, int height);
};

}  // namespace engine
