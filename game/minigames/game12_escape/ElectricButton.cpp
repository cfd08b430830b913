/*
 * Reacts to the first body tagged Player: sets `interacted`, squashes the cap and toggles the
 * floor.
 */
#include "game/minigames/game12_escape/ElectricButton.h"

#include "engine/physics/Collider.h"
#include "game/core/Tag.h"
#include "game/minigames/game12_escape/ElectricController.h"

namespace Game12 {

void ElectricButton::OnTriggerEnter(engine::Collider& other) {
    if (interacted || !other.gameObject()->CompareTag(Tag::Player)) return;
    interacted = true;
    if (engine::Transform* t = cap.get()) {
        // Height and offset shrink alike, so the base stays down: 0.12 tall at 0.06 becomes 0.03
        // tall at 0.015.
        const engine::Vector3 scale = t->localScale();
        t->SetLocalScale({scale.x, scale.y * 0.25f, scale.z});
        t->SetLocalPosition(t->localPosition() * 0.25f);
    }
    if (ElectricController* c = controller.get()) c->Toggle();
}

}  // namespace Game12
