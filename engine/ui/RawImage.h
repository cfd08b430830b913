#pragma once

#include <string>

#include "engine/camera/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn as it is: the name of a render texture (a camera's targetTexture) or an image path
// under assets/.
class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
