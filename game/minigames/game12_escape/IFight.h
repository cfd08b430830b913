#pragma once

namespace engine {
class Transform;
}

namespace Game12 {

// Runs at a target and attacks it.
class IFight {
public:
    virtual ~IFight() = default;
    virtual void Fight(engine::Transform* target) = 0;
};

}  // namespace Game12
