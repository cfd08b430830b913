/*
 * Works out a sprite's world box from its quad size, slightly thickened, and transform.
 */
#include "engine/mesh/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    return Bounds{Vector3(0), Vector3(size.x * 0.5f, size.y * 0.5f, 0.01f)}.Transformed(transform()->localToWorldMatrix());
}

}  // namespace engine
