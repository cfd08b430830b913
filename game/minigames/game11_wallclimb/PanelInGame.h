#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"
#include "game/core/panels/PanelBase.h"

namespace Game11 {

// The heads-up display of the climb: the time left and the warning of a knife glancing off stone.
class PanelInGame : public PanelBase {
public:
    engine::Ref<engine::GameObject> _warning;
    engine::Ref<engine::Text> _tmpTimeCounter;

    void SetTimeCounter(const std::string& text);
    // Stays up once shown: the lesson holds for the rest of the climb.
    void ShowWarning();
};

}  // namespace Game11
