/*
 * Holds the GLSL text for drawing the lit world, its depth pass, the UI and a full-screen copy.
 * The world and depth stages have no version line and branch on macros, so both must be put in
 * front before compiling, and the vertex stages also need kPlacement ahead of them for Model().
 * The UI and copy shaders are complete as they stand. Position, UV and colour keep the same
 * attribute locations wherever they appear, so one vertex layout can feed the different stages.
 */
#include "engine/render/Shaders.h"

namespace engine::shaders {

// Both vertex stages start with this: what places a vertex, by one bone, an instance or the draw.
const char* const kPlacement = R"(
layout(location = 4) in float aBone;
layout(location = 5) in mat4 iModel;
layout(location = 13) in vec4 iPalette;
uniform mat4 uModel;
uniform mat4 uBones[64];
// Bone palettes of every instance of an instanced skinned draw, four texels a bone.
uniform samplerBuffer uPalettes;
mat4 Bone(int bone) {
#if INSTANCED
    int t = (int(iPalette.x + 0.5) + bone) * 4;
    return mat4(texelFetch(uPalettes, t), texelFetch(uPalettes, t + 1), texelFetch(uPalettes, t + 2), texelFetch(uPalettes, t + 3));
#else
    return uBones[bone];
#endif
}
mat4 Model() {
#if SKINNED
    return Bone(int(aBone + 0.5));
#elif INSTANCED
    return iModel;
#else
    return uModel;
#endif
}
)";

// The outputs are filled under the same macros that the fragment stage reads them under, so both
// stages must be built with equal definitions. When SKINNED and INSTANCED are both set, the bone
// matrix places the vertex and turns the normal, while the tint still comes from iColor. Bones are
// found by texel: with iPalette.x at 20, bone 3 starts at (20 + 3) * 4 = 92. A mat4 attribute
// takes four locations, so iModel fills 5 to 8 and the normal columns follow at 9.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 9) in vec4 iNormal0;
layout(location = 10) in vec4 iNormal1;
layout(location = 11) in vec4 iNormal2;
layout(location = 12) in vec4 iColor;
uniform mat3 uNormalMatrix;
uniform vec4 uBaseColor;
uniform mat4 uViewProj;
uniform mat4 uView;
uniform vec4 uUvST;
uniform mat4 uShadowMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
out float vDistance;
void main() {
    mat4 model = Model();
    vec4 world = model * vec4(aPos, 1.0);
#if LIT
#if SKINNED
    vNormal = mat3(model) * aNormal;
#elif INSTANCED
    vNormal = mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal;
#else
    vNormal = uNormalMatrix * aNormal;
#endif
#endif
#if TEXTURED
    vUv = aUv * uUvST.xy + uUvST.zw;
#endif
#if INSTANCED
    vColor = aColor * iColor;
#else
    vColor = aColor * uBaseColor;
#endif
#if SHADOWS
    vShadow = uShadowMatrix * world;
#endif
#if FOG
    vDistance = length((uView * world).xyz);
#endif
    gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
in float vDistance;
out vec4 fragColor;
uniform sampler2D uBaseMap;
uniform vec3 uEmission;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uFogParams;
uniform vec3 uFogColor;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;

float Lit(vec3 n, float ndl) {
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Slope-scaled bias against acne on faces turned away from the light.
    float bias = 0.0015 + 0.004 * (1.0 - clamp(ndl, 0.0, 1.0));
    // One filtered tap: the sampler compares the four nearest texels and blends them.
    float s = texture(uShadowMap, vec3(p.xy, p.z - bias));
    return 1.0 - uShadowStrength * (1.0 - s);
}

void main() {
#if TEXTURED
    vec4 base = texture(uBaseMap, vUv) * vColor;
#else
    vec4 base = vColor;
#endif
    vec3 c = base.rgb;
#if LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float ndl = dot(n, -uLightDir);
    // A wrapped terminator keeps the shaded side soft rather than black.
    float diffuse = clamp((ndl + 0.3) / 1.3, 0.0, 1.0);
#if SHADOWS
    float light = Lit(n, ndl);
#else
    float light = 1.0;
#endif
    vec3 ambient = uAmbient * (0.85 + 0.15 * n.y);
    c = base.rgb * (ambient + uLightColor * diffuse * light);
#endif
    c += uEmission;
#if FOG
    float f = uFogParams.w < 0.5 ? clamp((uFogParams.y - vDistance) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0)
                                 : exp(-uFogParams.z * vDistance);
    c = mix(uFogColor, c, f);
#endif
    fragColor = vec4(c, base.a);
}
)";

// Placing vertices through the same Model() as the lit stage makes shadows line up with the drawn
// mesh, provided SKINNED and INSTANCED match.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uViewProj;
void main() {
    mat4 model = Model();
    gl_Position = uViewProj * model * vec4(aPos, 1.0);
}
)";

// Depth is written by the pipeline itself, so there is nothing to output.
const char* const kDepthFragment = R"(
void main() {}
)";

const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPos, 1.0);
}
)";

// The clip test is strict, so a threshold of 0 keeps fully transparent pixels.
const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform float uAlphaClip;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    // Mask shapes write the stencil only where they are drawn.
    if (c.a < uAlphaClip) discard;
    fragColor = c;
}
)";

// Vertex numbers 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3): one triangle that covers the
// screen without any vertex attributes. Its UVs run from 0 to 2, which puts exactly 0 to 1 on the
// visible part. Draw it with three vertices.
const char* const kBlitVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const kBlitFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
    fragColor = vec4(texture(uTexture, vUv).rgb, 1.0);
}
)";

}  // namespace engine::shaders
