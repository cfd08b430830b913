#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace Game15 {

// The mingle's group size in big figures, and the hint under it.
class NumberRequirementView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::Text> tutText;

    void Show(int n);
    // Hidden unless n > 0.
    void ShowTut(int n);
    void Hide();
};

}  // namespace Game15
