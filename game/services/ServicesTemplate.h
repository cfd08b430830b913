#pragma once

#include "engine/core/Prefab.h"

struct ServiceSettings;

// The template of the services object ("Services"): every service component with its settings.
class ServicesTemplate {
public:
    static engine::Prefab Services(const ServiceSettings& settings);
};
