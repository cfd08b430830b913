#pragma once

#include <map>

#include "engine/core/Core.h"
#include "game/shell/tukkan/CharacterFace.h"
#include "game/shell/tukkan/CharacterHandTools.h"
#include "game/shell/tukkan/CharacterHat.h"
#include "game/shell/tukkan/CharacterMask.h"
#include "game/shell/tukkan/CharacterMovement.h"
#include "game/shell/tukkan/CharacterSkin.h"

namespace Tukkan {

// A suited player: suit and number, face, mask or hat, a tool in the right hand, and its movement.
class Character : public engine::Behaviour {
public:
    enum class ItemType { Mask = 0, Skin = 1, Hat = 2 };

    engine::Ref<CharacterSkin> characterSkin;
    engine::Ref<CharacterFace> characterFace;
    engine::Ref<CharacterMask> characterMask;
    engine::Ref<CharacterHat> characterHat;
    engine::Ref<CharacterHandTools> characterRightHandTools;
    engine::Ref<CharacterMovement> characterMovement;
    // Item ids: the kind (1 masks, 2 suits, 3 hats) times 1000 plus an index.
    std::map<ItemType, int> itemEquippedDic;

    CharacterSkin* Skin() const { return characterSkin.get(); }
    CharacterFace* Face() const { return characterFace.get(); }
    CharacterMask* Mask() const { return characterMask.get(); }
    CharacterHat* Hat() const { return characterHat.get(); }
    CharacterHandTools* RightHandTools() const { return characterRightHandTools.get(); }
    CharacterMovement* Movement() const { return characterMovement.get(); }

    // A random suit and face with this number, and either a random mask or a random hat.
    void RandomSkin(int numberType);
    // A random suit and face with this number; the accessories stay.
    void RandomNormalSkin(int numberType);
    void SetItem(int id);
    void LoadItem();

private:
    void Apply(int kind, int index);
};

}  // namespace Tukkan
