/*
 * Breaks a piece with a sound and a 0.125 shift; its collider is switched off by a separate call,
 * not by Break.
 */
#include "game/minigames/game03_dalgona/DalgonaPartOut.h"

#include "game/shell/sound/Sfx.h"

namespace Game3 {

void DalgonaPartOut::Break() {
    Sfx::Fx(MyLib::CategorySound::Fx_BreakPartOut);
    Push(kPush);
}

void DalgonaPartOut::DisbaleCollider() {
    if (engine::SphereCollider* collider = _sphereCollider.get()) collider->SetEnabled(false);
}

}  // namespace Game3
