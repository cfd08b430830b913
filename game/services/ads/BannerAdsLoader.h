#pragma once

#include "engine/core/Core.h"

// Shows the mediation's bottom banner while it is enabled.
class BannerAdsLoader : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};
