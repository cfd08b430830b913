#pragma once

#include "engine/core/Core.h"

// Starts the ads the way a returning player whose earlier consent already allows ad requests does: at
// once, with no form. The consent flow replaces it when it is built.
class AdsStartup : public engine::Behaviour {
public:
    void Start() override;
};
