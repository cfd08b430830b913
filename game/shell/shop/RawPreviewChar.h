#pragma once

#include "engine/core/Core.h"
#include "game/shell/characters/Character.h"

// The shop's live preview: a character and the camera that draws it into a texture, far below the
// playing field.
class RawPreviewChar : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> main;
    engine::Ref<Plinkar::Character> character;

    void Start() override;
    // Shows the preview in the equipped skin.
    void Show();
    void Hide();
    void ReloadSkin();
    void UpdateSkin(int id);
};
