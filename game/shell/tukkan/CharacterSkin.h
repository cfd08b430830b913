/*
 * Keeps the look of a suited player: the textures to choose from, the renderers that wear them and
 * the materials for the normal and grey states. The suit and the number are set independently, and
 * the last accepted index of each can be read back.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/SkinnedMeshRenderer.h"
#include "engine/mesh/Texture.h"

namespace Tukkan {

// The suit and its number: textures swapped on the two meshes' own materials.
class CharacterSkin : public engine::Behaviour {
public:
    // The values are indices into skinTextures, so the order must match that list.
    enum class SkinType { Green, Black, Blue, Orange, Purple1, Purple2, Red, White };
    static constexpr int kSkinTypeCount = 8;
    // The name is the printed number and the value its index in numberTextures. From _75 to _128
    // the value is the printed number less 74, so _100 is 26; _28 and _456 stand outside that run
    // at the two ends.
    enum class NumberType {
        _28 = 0,
        _75 = 1,
        _76 = 2,
        _77 = 3,
        _78 = 4,
        _79 = 5,
        _80 = 6,
        _81 = 7,
        _82 = 8,
        _83 = 9,
        _84 = 10,
        _85 = 11,
        _86 = 12,
        _87 = 13,
        _88 = 14,
        _89 = 15,
        _90 = 16,
        _91 = 17,
        _92 = 18,
        _93 = 19,
        _94 = 20,
        _95 = 21,
        _96 = 22,
        _97 = 23,
        _98 = 24,
        _99 = 25,
        _100 = 26,
        _101 = 27,
        _102 = 28,
        _103 = 29,
        _104 = 30,
        _105 = 31,
        _106 = 32,
        _107 = 33,
        _108 = 34,
        _109 = 35,
        _110 = 36,
        _111 = 37,
        _112 = 38,
        _113 = 39,
        _114 = 40,
        _115 = 41,
        _116 = 42,
        _117 = 43,
        _118 = 44,
        _119 = 45,
        _120 = 46,
        _121 = 47,
        _122 = 48,
        _123 = 49,
        _124 = 50,
        _125 = 51,
        _126 = 52,
        _127 = 53,
        _128 = 54,
        _456 = 55,
    };
    static constexpr int kNumberTypeCount = 56;

    engine::Ref<engine::SkinnedMeshRenderer> skinMeshRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> numberMeshRenderer;
    std::vector<std::shared_ptr<engine::Texture>> skinTextures;
    std::vector<std::shared_ptr<engine::Texture>> numberTextures;
    // Worn by the suit after NotGray; numberMaterial is its partner for the patch, and
    // grayMaterial serves both meshes.
    engine::MaterialPtr skinMaterial;
    engine::MaterialPtr numberMaterial;
    engine::MaterialPtr grayMaterial;

    static int BaseMapKey();

    // Clamped into the suit textures.
    void SetSkin(int index);
    // Unclamped: a type past the textures is logged and ignored.
    void SetSkin(SkinType type);
    // Takes a NumberType value; one outside the textures is logged and ignored.
    void SetNumber(int number);
    void RandomSkin();
    void Gray();
    void NotGray();

    int skin() const { return _skin; }
    int number() const { return _number; }

private:
    void ApplySkin(int index);
    // Both indices stay at -1 until a setter accepts a value.
    int _skin = -1;
    int _number = -1;
};

}  // namespace Tukkan
