/*
 * Keeps one panel's state in two places: the flag for holding, set by Init, and the object's
 * active state, which stands for whole or broken. The look is a separate matter, a shared material
 * swapped by Paint and taken from Game2Control, so hiding the true glass changes its colour and
 * not its answer. Without a controller the state still changes and the material stays.
 */
#include "game/minigames/game02_glassbridge/StepObject.h"

#include "game/minigames/game02_glassbridge/Game2Control.h"
#include "game/shell/sound/Sfx.h"

namespace Game2 {

namespace {

Game2Control* Control() {
    return Game2Control::I.get();
}

}  // namespace

void StepObject::Awake() {
    // The panel's own renderer: on this object or, for a panel whose mesh sits below its pivot, a child.
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = GetComponentInChildren<engine::MeshRenderer>(true);
    _meshRenderer = renderer;
}

void StepObject::Paint(const engine::MaterialPtr& material) {
    if (engine::MeshRenderer* renderer = _meshRenderer.get(); renderer && material)
        renderer->SetSharedMaterial(material);
}

void StepObject::Init(bool isTrue) {
    _isTrueMove = isTrue;
    // A false glass is not repainted here and keeps whatever material it had.
    if (Game2Control* control = Control(); control && isTrue) Paint(control->TrueMat());
}

void StepObject::HideTrueMove() {
    if (Game2Control* control = Control()) Paint(control->InitMat());
}

void StepObject::DisableJump() {
    HideTrueMove();
}

void StepObject::EnableJump() {
    if (Game2Control* control = Control()) Paint(control->ChooseMat());
}

void StepObject::Break(bool isPlaySound, bool isPlayEff) {
    if (isPlaySound) Sfx::Fx(MyLib::CategorySound::Fx_GlassBreak);
    if (Game2Control* control = Control(); control && isPlayEff)
        control->ShowEffectBreak(transform()->position(), control->InitMat());
    gameObject()->SetActive(false);
}

// The flag for holding is left alone, so a wrong glass turned magic still answers false to
// IsTrueMove.
void StepObject::ToMagicBlock() {
    gameObject()->SetActive(true);
    if (Game2Control* control = Control()) Paint(control->MagicMat());
}

void StepObject::Restore() {
    gameObject()->SetActive(true);
    HideTrueMove();
}

}  // namespace Game2
