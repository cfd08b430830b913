#pragma once

#include <memory>
#include <string>

#include "engine/camera/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A texture drawn as it is: the name of a render texture (a camera's targetTexture) or an image path
// under assets/.
class RawImage : public Graphic {
public:
    std::string texture;
    // A texture made in code, drawn instead of `texture` while set.
    std::shared_ptr<const Texture> textureObject;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
