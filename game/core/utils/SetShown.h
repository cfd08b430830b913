#pragma once

#include <type_traits>

#include "engine/core/Core.h"

// Shows or hides an object held by a weak handle, or the object of a component; a destroyed one is
// skipped.
template <class T>
void SetShown(const engine::Ref<T>& held, bool shown) {
    if (T* target = held.get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            target->SetActive(shown);
        else
            target->gameObject()->SetActive(shown);
    }
}
