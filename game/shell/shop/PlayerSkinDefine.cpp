/*
 * Answers from the live saved data on each call rather than from a stored flag, so a cell's copy
 * of a definition stays correct after a purchase or an equip.
 */
#include "game/shell/shop/PlayerSkinDefine.h"

#include "game/core/DataManager.h"
#include "game/core/Log.h"

namespace {

const GameData* Saved() {
    DataManager* data = DataManager::I();
    if (!data) Log::Error("Shop: no saved data to read the skins from");
    return data ? &data->GameData() : nullptr;
}

}  // namespace

bool PlayerSkinDefine::IsUnlock() const {
    const GameData* d = Saved();
    return d && d->IsUnlockItem(ID);
}

bool PlayerSkinDefine::IsEquipped() const {
    const GameData* d = Saved();
    return d && d->IsSkinEquipped(ID);
}
