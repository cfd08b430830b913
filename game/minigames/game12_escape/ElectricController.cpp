/*
 * Switches the whole floor object, so its visuals and trigger go together; without a floor,
 * isActive is false and Toggle just clicks.
 */
#include "game/minigames/game12_escape/ElectricController.h"

#include "game/shell/sound/Sfx.h"

namespace Game12 {

bool ElectricController::isActive() const {
    const engine::GameObject* floor = electric.get();
    return floor && floor->activeInHierarchy();
}

void ElectricController::Toggle() {
    if (engine::GameObject* floor = electric.get()) floor->SetActive(!floor->activeSelf());
    Sfx::Fx(MyLib::CategorySound::Fx_Click);
}

}  // namespace Game12
