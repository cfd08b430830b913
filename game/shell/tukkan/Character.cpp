/*
 * Dresses a character by handing requests on to its suit, face, mask and hat components. SetItem
 * and LoadItem both end in Apply, which picks the component by item kind, while the random methods
 * call the components directly. A component that is not wired is skipped and the others still
 * change.
 */
#include "game/shell/tukkan/Character.h"

#include "engine/math/Random.h"

namespace Tukkan {

void Character::RandomNormalSkin(int numberType) {
    if (CharacterSkin* skin = Skin()) {
        skin->RandomSkin();
        skin->SetNumber(numberType);
    }
    if (CharacterFace* face = Face()) face->RandomFace();
}

void Character::RandomSkin(int numberType) {
    RandomNormalSkin(numberType);
    if (engine::Random::Range(0, 2) == 0) {
        if (CharacterMask* mask = Mask()) mask->RandomMask();
    } else if (CharacterHat* hat = Hat()) {
        hat->RandomHat();
    }
}

// Item 3012 splits into kind 3 and index 12, so it puts on Hat12.
void Character::SetItem(int id) { Apply(id / 1000, id % 1000); }

void Character::Apply(int kind, int index) {
    switch (kind) {
        case 1:
            if (CharacterMask* mask = Mask()) mask->SetMask(index);
            break;
        case 2:
            if (CharacterSkin* skin = Skin()) skin->SetSkin(index);
            break;
        case 3:
            if (CharacterHat* hat = Hat()) hat->SetHat(index);
            break;
        // An item of another kind changes nothing.
        default:
            break;
    }
}

void Character::LoadItem() {
    const std::pair<ItemType, int> kinds[] = {{ItemType::Mask, 1}, {ItemType::Skin, 2}, {ItemType::Hat, 3}};
    for (const auto& [type, kind] : kinds) {
        const auto found = itemEquippedDic.find(type);
        // With nothing equipped the index is 0, which hides the mask or hat but puts on the first
        // suit.
        Apply(kind, found == itemEquippedDic.end() ? 0 : found->second % 1000);
    }
}

}  // namespace Tukkan
