/*
 * Adds the reward to the balance and then loads game 0. Both buttons share one latch, so only the
 * first successful press pays.
 */
#include "game/shell/panels/PanelWin.h"

#include "engine/math/Saturating.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"

void PanelWin::Collect_OnClick() {
    Collect(kCoinCollect);
}

void PanelWin::CollectX3_OnClick() {
    Collect(kCoinCollectX3);
}

void PanelWin::Collect(std::int64_t coins) {
    if (_acted) return;
    auto* master = GameMaster::I();
    if (!master) {
        Log::Error("PanelWin: no GameMaster in the scene");
        return;
    }
    _acted = true;
    // A balance near the limit stops there instead of overflowing.
    master->SetCOIN(engine::SaturatingAdd<std::int64_t>(master->COIN(), coins));
    master->LoadGame(0);
    PlayFXClick();
}
