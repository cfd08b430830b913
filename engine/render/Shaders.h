#pragma once

namespace engine::shaders {

// The world: lambert with a soft terminator, ambient, one directional light with soft shadows,
// fog, emission; unlit when asked. Rigid skinning through a bone palette. Without a version line:
// each is built in variants, with SKINNED, INSTANCED, LIT, SHADOWS, TEXTURED and FOG defined to 0 or 1.
extern const char* const kPlacement;  // put before either vertex stage
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, for the shadow map (SKINNED and INSTANCED).
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// UI: positions through one projection (screen pixels, or a camera for world-space canvases), texture times vertex colour.
extern const char* const kUiVertex;
extern const char* const kUiFragment;
// Copies a texture to the screen.
extern const char* const kBlitVertex;
extern const char* const kBlitFragment;

}  // namespace engine::shaders
