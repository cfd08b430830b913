#pragma once

#include <string>

#include "engine/core/Core.h"

namespace engine {
class Camera;
}

// An avatar capture that captures nothing.
class ScreenShootHelper : public engine::Behaviour {
public:
    std::string _path;
    engine::Ref<engine::GameObject> _obj;

    void GenAvatarFromRT(engine::Camera* /*camera*/, int /*width*/, int /*height*/) {}
    void Test() {}
};
