#pragma once

#include "engine/core/Core.h"
#include "game/minigames/game14_hideandseek/PanelInGame.h"
#include "game/shell/panels/PanelStart.h"
#include "game/shell/shop/PanelShop.h"

namespace Game14 {

// Holds the scene's panels; it has no behaviour.
class UIController : public engine::Behaviour {
public:
    engine::Ref<::PanelStart> _panelStart;
    engine::Ref<PanelShop> _panelShop;
    engine::Ref<Game14::PanelInGame> _panelInGame;
};

}  // namespace Game14
