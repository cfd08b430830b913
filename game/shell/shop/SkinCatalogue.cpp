/*
 * Builds the two tab catalogues from consecutive skin ids, once, on first use, and hands out
 * shared read-only pointers to them.
 */
#include "game/shell/shop/SkinCatalogue.h"

#include "game/shell/characters/CharacterSkin.h"

namespace {

// end is excluded: 0 to 13 gives ids 0 to 12, and the epic range starts at 13, so no id is in
// both.
std::shared_ptr<const ItemProfileSO> Make(CategorySkin category, int first, int end) {
    auto profile = std::make_shared<ItemProfileSO>();
    profile->id = static_cast<int>(category);
    profile->categorySkin = category;
    for (int id = first; id < end; ++id) profile->skinInfos.push_back(SkinInfo{id, SkinCatalogue::IconName(id)});
    return profile;
}

}  // namespace

std::shared_ptr<const ItemProfileSO> SkinCatalogue::Profile(CategorySkin category) {
    static const auto normal = Make(CategorySkin::Normal, 0, kFirstEpic);
    static const auto epic = Make(CategorySkin::Epic, kFirstEpic, Plinkar::CharacterSkin::kSkinTypeCount);
    return category == CategorySkin::Epic ? epic : normal;
}

std::string SkinCatalogue::IconName(int id) { return "SkinIcon" + std::to_string(id); }
