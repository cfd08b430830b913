/*
 * Builds shader variants on demand and hands out cached pointers to them. A feature mask selects a
 * slot in the lit or depth table; an empty slot is filled by putting a header of feature defines
 * before the shared sources, compiling them, looking up uniform locations and fixing the sampler
 * units. A variant that fails is remembered as failed, so later requests return null without
 * another compile. Pointers stay valid until Release, which needs the GL context to be current.
 */
#include "engine/render/LitPrograms.h"

#include <string>

#include "engine/render/Shaders.h"

namespace engine {

namespace {

// Defines each feature name as 0 or 1, so shader code can test it with #if. A mask of 5 (kSkinned
// + kLit) gives SKINNED 1, INSTANCED 0, LIT 1 and 0 for the other three. The version directive has
// to stay in front of the defines.
std::string Header(unsigned f) {
    auto flag = [f](const char* name, unsigned bit) {
        return std::string("#define ") + name + ((f & bit) ? " 1\n" : " 0\n");
    };
    return "#version 330 core\n" + flag("SKINNED", LitPrograms::kSkinned) +
           flag("INSTANCED", LitPrograms::kInstanced) + flag("LIT", LitPrograms::kLit) +
           flag("SHADOWS", LitPrograms::kShadows) + flag("TEXTURED", LitPrograms::kTextured) +
           flag("FOG", LitPrograms::kFog);
}

}  // namespace

LitPrograms::Program* LitPrograms::Get(bool depth, unsigned features) {
    // Keeps the index inside the 64 slots: a mask of 70 becomes 6.
    features &= kVariants - 1;
    auto& slot = (depth ? depth_ : lit_)[features];
    if (slot) return slot.get();
    bool& failed = (depth ? depthFailed_ : litFailed_)[features];
    if (failed) return nullptr;
    auto p = std::make_unique<Program>();
    const std::string header = Header(features);
    const std::string vs = header + shaders::kPlacement + (depth ? shaders::kDepthVertex : shaders::kLitVertex);
    const std::string fs = header + (depth ? shaders::kDepthFragment : shaders::kLitFragment);
    if (!p->program.Build((depth ? "depth " : "lit ") + std::to_string(features), vs.c_str(), fs.c_str())) {
        failed = true;
        return nullptr;
    }
    Uniforms& u = p->u;
    const ShaderProgram& s = p->program;
    // GL reports -1 for a uniform a variant does not use and ignores writes to -1, so callers can
    // set the same uniforms on differing variants.
    u.model = s.Location("uModel"), u.normalMatrix = s.Location("uNormalMatrix"),
    u.viewProj = s.Location("uViewProj");
    u.view = s.Location("uView"), u.bones = s.Location("uBones"), u.uvST = s.Location("uUvST");
    u.shadowMatrix = s.Location("uShadowMatrix"), u.baseColor = s.Location("uBaseColor");
    u.baseMap = s.Location("uBaseMap"), u.emission = s.Location("uEmission"),
    u.lightDir = s.Location("uLightDir");
    u.lightColor = s.Location("uLightColor"), u.ambient = s.Location("uAmbient"),
    u.fogParams = s.Location("uFogParams");
    u.fogColor = s.Location("uFogColor"), u.shadowMap = s.Location("uShadowMap");
    u.shadowStrength = s.Location("uShadowStrength"), u.palettes = s.Location("uPalettes");
    // glUniform writes to the bound program, hence the Use. Sampler units are stored in the
    // program, so setting them once is enough. The new program stays bound afterwards.
    s.Use();
    glUniform1i(u.baseMap, kBaseMapUnit);
    glUniform1i(u.shadowMap, kShadowMapUnit);
    glUniform1i(u.palettes, kPaletteUnit);
    slot = std::move(p);
    return slot.get();
}

// Clearing the failure flags as well lets a later device try each variant afresh.
void LitPrograms::Release() {
    for (auto& p : lit_) p.reset();
    for (auto& p : depth_) p.reset();
    litFailed_.fill(false);
    depthFailed_.fill(false);
}

}  // namespace engine
