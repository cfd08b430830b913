#pragma once

#include <map>

#include "engine/core/Core.h"
#include "game/minigames/game08_matrix/TypeShape.h"

namespace Game8 {

// One glass tile of a row: the glass, two blink colours, the broken glass and a symbol per shape.
class Tile : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _glassMain;
    engine::Ref<engine::GameObject> _glassPink;
    engine::Ref<engine::GameObject> _glassGreen;
    engine::Ref<engine::GameObject> _glassBreak;
    std::map<TypeShape, engine::Ref<engine::GameObject>> _shapeMapper;
    bool _isTrue = false;
    engine::Vector3 _originalScale{3, 1, 4};
    bool _isActive = false;

    bool IsTrue() const { return _isTrue; }

    void Init(TypeShape shape, bool isTrue);
    // Blinks pink and green until play starts, starting with pink for an even index.
    void StartAnim(int index);
    void Active();
    void Show();
    void Break();
    void HideAllShape();

    static constexpr float kBlinkSeconds = 0.5f;
    static constexpr float kScaleSeconds = 0.25f;

private:
    engine::Routine IE_Anim(int index);
};

}  // namespace Game8
