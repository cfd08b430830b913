#pragma once

#include <vector>

#include "engine/character/Humanoid.h"
#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "game/shell/characters/CharacterModel.h"

namespace Plinkar {

// Which of a player's models is shown, and the grey look of an eliminated player. Models are made on
// first use from the humanoid, so a crowd pays only for the skins it wears.
class CharacterSkin : public engine::Component {
public:
    // Also the ids of the shop's catalogue.
    enum class SkinType : int {
        Yellow = 0,
        Black = 1,
        Blue = 2,
        Brown = 3,
        Gray = 4,
        Green = 5,
        Orange = 6,
        Pink = 7,
        Purple = 8,
        Red = 9,
        SkyBlue = 10,
        White = 11,
        Fernola = 12,
        Bot = 13,
        Brimo = 14,
        Computer = 15,
        PurpleScary = 16,
        BrimoScary = 17,
        RedScary = 18,
        YellowScary = 19,
        SkyBlurScary = 20,
    };
    static constexpr int kSkinTypeCount = 21;

    engine::MaterialPtr grayMaterial;
    // Indexed by skin type; an empty slot is filled from `humanoid` when first shown.
    std::vector<engine::Ref<CharacterModel>> characterModels;
    SkinType skinType = SkinType::Yellow;
    engine::Ref<engine::Humanoid> humanoid;

    // Shows exactly that model. An index outside the models is logged and ignored.
    void SetSkinType(int type);
    void RandomSkin();
    // These act on the current model; without one they are logged and do nothing.
    void SetObjectsForDead(bool isShown);
    void Gray();
    void NotGray();

    // Null until a model has been shown.
    CharacterModel* CurrentModel() const;
    // The model of a skin type, made when needed; null outside the models.
    CharacterModel* Model(int type);

private:
    CharacterModel* Current(const char* operation) const;
    int current_ = -1;
};

}  // namespace Plinkar
