#pragma once

#include <array>
#include <memory>

#include "engine/render/ShaderProgram.h"

namespace engine {

// The world's shader programs, one per set of features a draw needs, each built on first use: a
// draw pays only for what it uses (no bone fetches for a rigid mesh, no shadow tap for a mesh that
// receives none, no texture read for a plain colour). The depth programs of the shadow pass use
// only the skinned and instanced features.
class LitPrograms {
public:
    enum Feature : unsigned {
        kSkinned = 1,
        kInstanced = 2,
        kLit = 4,
        kShadows = 8,
        kTextured = 16,
        kFog = 32,
    };
    static constexpr unsigned kFeatureCount = 6;
    // Texture units: base map, shadow map, bone palettes of instanced skinned draws.
    static constexpr GLint kBaseMapUnit = 0, kShadowMapUnit = 1, kPaletteUnit = 2;

    struct Uniforms {
        GLint model = -1, normalMatrix = -1, viewProj = -1, view = -1, bones = -1, uvST = -1,
              shadowMatrix = -1;
        GLint baseColor = -1, baseMap = -1, emission = -1, lightDir = -1, lightColor = -1, ambient = -1;
        GLint fogParams = -1, fogColor = -1, shadowMap = -1, shadowStrength = -1, palettes = -1;
    };
    struct Program {
        ShaderProgram program;
        Uniforms u;
        // The pass whose shared values (camera, light, fog) this program holds.
        std::uint64_t pass = 0;
    };

    // Null when that variant does not build (logged once).
    Program* Lit(unsigned features) { return Get(false, features); }
    Program* Depth(unsigned features) { return Get(true, features & (kSkinned | kInstanced)); }
    void Release();

private:
    Program* Get(bool depth, unsigned features);

    static constexpr std::size_t kVariants = std::size_t{1} << kFeatureCount;
    std::array<std::unique_ptr<Program>, kVariants> lit_, depth_;
    std::array<bool, kVariants> litFailed_{}, depthFailed_{};
};

}  // namespace engine
