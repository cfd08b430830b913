/*
 * Breaks a piece with a sound and a 0.075 shift; Renew undoes any number of shifts by zeroing the
 * local position.
 */
#include "game/minigames/game03_dalgona/DalgonaPartIn.h"

#include "game/shell/sound/Sfx.h"

namespace Game3 {

void DalgonaPartIn::Break() {
    Sfx::Fx(MyLib::CategorySound::Fx_BreakPartIn);
    Push(kPush);
}

void DalgonaPartIn::Renew() {
    transform()->SetLocalPosition({0, 0, 0});
}

}  // namespace Game3
