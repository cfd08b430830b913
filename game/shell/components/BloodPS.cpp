/*
 * Moves its object to a body's spot on the ground plane and plays a particle system there. Show
 * and ShowAndPause both delay this through the scheduler and end in PlayAt, which looks up target
 * and effect only when the delay is over.
 */
#include "game/shell/components/BloodPS.h"

#include "game/core/Log.h"

void BloodPS::Awake() {
    if (!ps) ps = GetComponentInChildren<engine::ParticleSystem>(true);
}

engine::ParticleSystem* BloodPS::System() {
    auto* system = ps.get();
    if (!system) Log::Error("BloodPS on ", gameObject()->name(), " has no particle system");
    return system;
}

bool BloodPS::PlayAt(const engine::Ref<engine::Transform>& target, float y) {
    auto* body = target.get();
    auto* system = System();
    if (!body || !system) return false;
    const engine::Vector3 at = body->position();
    // Only x and z follow the body; the height is the caller's, whatever height the body is at.
    transform()->SetPosition({at.x, y, at.z});
    system->Play();
    return true;
}

void BloodPS::Show(engine::Transform* target, float delay) {
    // The step holds a Ref, not the raw pointer, so a target destroyed during the delay is noticed
    // in PlayAt.
    engine::Engine::Get().scheduler().Invoke(
        this, delay, [this, body = engine::Ref<engine::Transform>(target)] { PlayAt(body, kGroundHeight); },
        true);
}

void BloodPS::ShowAndPause(engine::Transform* target, float delay, float yOffset, float pauseTime) {
    // Particles of an earlier play go at once instead of lasting through the delay.
    if (auto* system = System()) system->Clear();
    auto& scheduler = engine::Engine::Get().scheduler();
    scheduler.Invoke(
        this, delay,
        [this, body = engine::Ref<engine::Transform>(target), yOffset, pauseTime] {
            // The pause is scheduled only after a successful play and counts from it: delay 0.5
            // and pauseTime 2 freeze the effect 2.5 seconds after the call.
            if (!PlayAt(body, yOffset)) return;
            engine::Engine::Get().scheduler().Invoke(
                this, pauseTime,
                [this] {
                    if (auto* system = ps.get()) system->Pause();
                },
                true);
        },
        true);
}

void BloodPS::Stop() {
    if (auto* system = System()) {
        system->Clear();
        system->Stop();
    }
}
