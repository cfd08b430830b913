#pragma once

#include "engine/core/Prefab.h"
#include "engine/math/MathTypes.h"

// The shop preview's template: a character on a round stand and a camera that draws it into the
// shop's preview texture.
class RawPreviewCharBuilder {
public:
    static engine::Prefab Prefab();

    static constexpr int kTextureWidth = 720;
    static constexpr int kTextureHeight = 480;
    static constexpr engine::Color kBackground = engine::Color::Hex(0xA9DDF7);
};
