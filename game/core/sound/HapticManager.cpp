/*
 * Plays a haptic preset if the player's data allows it; without a data manager, the default of a
 * fresh GameData decides.
 */
#include "game/core/sound/HapticManager.h"

#include "game/core/DataManager.h"

void HapticManager::PlayHaptic(platform::HapticPreset preset) {
    auto* data = DataManager::I();
    const bool isOn = data ? data->GameData().IsHapic : ::GameData{}.IsHapic;
    if (isOn) platform::Haptics::PlayPreset(preset);
}

HapticManager* HapticManager::Create(engine::Scene& scene) {
    return engine::GameObject::Create("HapticManager", scene)->AddComponent<HapticManager>();
}
