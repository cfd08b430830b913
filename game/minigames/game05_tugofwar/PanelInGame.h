#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "game/core/panels/PanelBase.h"
#include "game/minigames/game05_tugofwar/UIPowerBar.h"
#include "game/minigames/game05_tugofwar/UIPowerBar2.h"

namespace Game5 {

// The heads-up display of play: the power bar, the clock and the warning.
class PanelInGame : public PanelBase {
public:
    engine::Ref<Game5::UIPowerBar> _uIPowerBar;
    engine::Ref<Game5::UIPowerBar2> _uIPowerBar2;
    engine::Ref<engine::GameObject> _warningObject;
    engine::Ref<engine::Text> _tmpTimeCounter;

    Game5::UIPowerBar* UIPowerBar() const { return _uIPowerBar.get(); }
    Game5::UIPowerBar2* UIPowerBar2() const { return _uIPowerBar2.get(); }

    void SetTimeCounter(const std::string& text);
    void SetActiveWarning(bool isActive);
};

}  // namespace Game5
