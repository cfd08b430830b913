#include "game/minigames/game12_escape/ElectricButton.h"

#include "engine/physics/Collider.h"
#include "game/core/Tag.h"
#include "game/minigames/game12_escape/ElectricController.h"

namespace Game12 {

void ElectricButton::OnTriggerEnter(engine::Collider& other) {
    if (interacted || !other.gameObject()->CompareTag(Tag::Player)) return;
    interacted = true;
    if (ElectricController* c = controller.get()) c->Toggle();
}

}  // namespace Game12
