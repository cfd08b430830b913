#pragma once

#include "engine/core/Core.h"

// Puts its element first among its siblings at start, so it is drawn behind them.
class SetToFirstSibling : public engine::Behaviour {
public:
    void Start() override { transform()->SetAsFirstSibling(); }
};
