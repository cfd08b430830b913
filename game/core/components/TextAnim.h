#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

// A label that cycles through its texts, one every _timeInterval seconds, while enabled.
class TextAnim : public engine::Behaviour {
public:
    std::vector<std::string> _contents;
    float _timeInterval = 1;
    engine::Ref<engine::Text> _tmp;
    int _id = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Cycle();
    engine::RoutineHandle _cycle;
};
