#pragma once

#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

// Keeps an icon just after the end of a label's text.
class TextAlignIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _tmp;
    engine::Ref<engine::Transform> _icon;
    float _offsetStart = 0;
    float _spaceOneText = 0;

    void SetText(const std::string& text);
    void Test();
};
