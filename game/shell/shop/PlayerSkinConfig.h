#pragma once

#include <map>
#include <vector>

#include "game/core/Singleton.h"
#include "game/shell/shop/PlayerSkinDefine.h"

// A holder of skin definitions that a scene may carry; the shop does not read it.
class PlayerSkinConfig : public Singleton<PlayerSkinConfig> {
public:
    PlayerSkinConfig() { m_IsNeedDestroy = true; }

    // The older skin component's template.
    engine::Ref<engine::GameObject> characteSkinPrefab;
    std::map<CategorySkin, std::vector<PlayerSkinDefine>> SkinsByCategory;

    std::vector<PlayerSkinDefine>& PlayerSkinDefines() { return _playerSkinDefines; }

private:
    std::vector<PlayerSkinDefine> _playerSkinDefines;
};
