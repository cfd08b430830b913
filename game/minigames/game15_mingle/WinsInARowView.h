#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace Game15 {

// Mingles survived out of the play's total ("2/5").
class WinsInARowView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> winText;

    void Show(int wins, int total);
    void SetText(int wins, int total);
    void Hide();
};

}  // namespace Game15
