#pragma once

#include "engine/ui/Sprite.h"

// Flat portraits of the player skins for the shop's cells, drawn from the skins' own colours,
// pattern and hat, registered under SkinCatalogue::IconName.
class SkinIcons {
public:
    static void Register();
    static engine::Sprite Make(int id);
};
