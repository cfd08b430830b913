/*
 * Builds a level's shared panels and returns only the start panel's parts. The settings and the
 * shop must come first, because BuildPanelStart takes their panels as arguments; the revive offer
 * and the sound player are not handed back.
 */
#include "game/shell/panels/LevelPanelsBuilder.h"

#include "game/shell/panels/PanelSettingBuilder.h"
#include "game/shell/revive/ReviveOfferBuilder.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/shop/PanelShopBuilder.h"
#include "game/shell/sound/SoundManagerByString.h"

PanelStartParts BuildLevelPanels(engine::Scene& scene, const engine::Component* canvas,
                                 const std::string& title, const std::string& subtitle, bool reviveOffer) {
    const PanelSettingParts setting = BuildPanelSetting();
    const PanelShopParts shop = BuildPanelShop();
    PanelStartParts start = BuildPanelStart(canvas, title, subtitle, shop.panel, setting.panel);
    if (reviveOffer) BuildReviveOffer();
    SoundManagerByString::Create(scene);
    return start;
}
