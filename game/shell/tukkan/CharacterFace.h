#pragma once

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Texture.h"

namespace Tukkan {

// The face drawn on the head, one texture per expression.
class CharacterFace : public engine::Behaviour {
public:
    enum class FaceType { Angry, Berserk, Bored, Cool, Die, Happy, Neutral, Scared, Skeptical, Smile, Spooky, Suprise, Upset, Worry };
    static constexpr int kFaceTypeCount = 14;

    std::vector<std::shared_ptr<engine::Texture>> faceTextures;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::MaterialPtr faceMaterial;

    static int MainTexKey();

    // A face past the textures is logged and ignored.
    void SetFace(int face);
    void RandomFace();
    int face() const { return _face; }

private:
    int _face = -1;
};

}  // namespace Tukkan
