#pragma once

#include <vector>

#include "engine/core/Core.h"

// The player's hat: the one chosen in the shop, hidden when the shop closes.
class PlayerHat : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> _allHats;

    void OnEnable() override;
    void OnDisable() override;

    void OnChangeHat(int index);
    void OnHideShop() { HideAll(); }
    void HideAll();
};
