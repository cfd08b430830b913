#pragma once

#include <string>

#include "engine/core/Core.h"

namespace Game11 {

// The height labels up a wall: from `_startDis` at the bottom, 100 less every `_disPer100m` metres
// up, each a copy of the first child (`_sample`) reading "500-". A map builder runs Create once.
class TextCounter : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _sample;
    float _disPer100m = 6.f;
    int _startDis = 500;

    void Create();

    // The number of labels, and the text of the i-th from the bottom.
    static int LabelCount(int startDis);
    static std::string LabelText(int startDis, int i);
};

}  // namespace Game11
