#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Plinkar {

// Objects held in a hand: type 0 hides them all, type n shows the object at n - 1 and hides the rest.
class HandTools : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> handTools;

protected:
    // A type outside the tools is logged and ignored.
    void Show(int type);
};

}  // namespace Plinkar
