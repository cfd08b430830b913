/*
 * Shows an expression by putting one of the face textures on the face renderer's material.
 * RandomFace draws an index and goes through SetFace, so both share its range check.
 */
#include "game/shell/tukkan/CharacterFace.h"

#include "engine/math/Random.h"
#include "game/core/Log.h"

namespace Tukkan {

int CharacterFace::MainTexKey() {
    // The property id is looked up once, on the first call, and reused.
    static const int key = engine::Material::PropertyToID("_MainTex");
    return key;
}

void CharacterFace::SetFace(int face) {
    if (face < 0 || face >= static_cast<int>(faceTextures.size())) {
        Log::Error("Tukkan.CharacterFace on '", gameObject()->name(), "': face ", face, " is outside the ",
                   faceTextures.size(), " textures; ignored");
        return;
    }
    if (engine::MeshRenderer* renderer = meshRenderer.get())
        if (auto material = renderer->material())
            material->SetTexture(MainTexKey(), faceTextures[static_cast<std::size_t>(face)]);
    // Recorded even when there is no renderer to paint; a rejected index leaves the old value.
    _face = face;
}

void CharacterFace::RandomFace() { SetFace(engine::Random::Range(0, kFaceTypeCount)); }

}  // namespace Tukkan
