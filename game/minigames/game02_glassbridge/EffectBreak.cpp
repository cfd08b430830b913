/*
 * Throws the shards of one broken glass outwards and destroys the whole object when its time is
 * up, so it is meant for a copy and would use up the template.
 */
#include "game/minigames/game02_glassbridge/EffectBreak.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace Game2 {

void EffectBreak::Show(engine::Vector3 position, const engine::MaterialPtr& material) {
    gameObject()->SetActive(true);
    transform()->SetPosition(position);
    for (const auto& shard : _meshRenderers)
        if (engine::MeshRenderer* renderer = shard.get()) renderer->SetSharedMaterials({material, material});
    // The shards burst apart as they drop.
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>()) {
        // The shard's place in the ring gives its direction: one 0.6 from the centre flies out at
        // 0.6 * 2.5 = 1.5 units a second.
        const engine::Vector3 out = body->transform()->localPosition();
        body->SetVelocity({out.x * 2.5f, engine::Random::Range(-1.f, 1.5f), out.z * 2.5f});
        body->SetAngularVelocity({engine::Random::Range(-8.f, 8.f), engine::Random::Range(-8.f, 8.f),
                                  engine::Random::Range(-8.f, 8.f)});
    }
    engine::GameObject* self = gameObject();
    engine::Tween::DelayedCall(
        self, kLifetime, [self] { engine::Object::Destroy(self); }, true);
}

}  // namespace Game2
