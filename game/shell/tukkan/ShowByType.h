#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace Tukkan {

// Masks, hats and hand tools: type 0 hides every object; a type above 0 shows the object at the index
// one below it and hides the rest (none is shown when that index lies past the list).
inline void ShowByType(const std::vector<engine::Ref<engine::GameObject>>& objects, int type) {
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (engine::GameObject* go = objects[i].get()) go->SetActive(type > 0 && static_cast<int>(i) == type - 1);
}

}  // namespace Tukkan
