#pragma once

#include "engine/core/Core.h"

namespace Game3 {

// One candy tin on the table: opening it slides the lid away, lays a candy in it and zooms in.
class DalgonaCase : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _cover;

    void Active();
};

}  // namespace Game3
