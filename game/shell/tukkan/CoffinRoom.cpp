/*
 * Starts the guards' dance once and decides on the music whenever the room is enabled.
 */
#include "game/shell/tukkan/CoffinRoom.h"

#include "game/core/DataManager.h"

namespace Tukkan {

void CoffinRoom::Start() {
    for (const auto& a : soldierAnimatorArray)
        if (engine::Animator* animator = a.get()) animator->Play("Dance_Gun");
}

void CoffinRoom::OnEnable() {
    engine::AudioSource* music = audioSource.get();
    if (!music) return;
    // With no data manager the music plays. The sound setting is read only here, so a later change
    // takes effect at the next enable.
    DataManager* data = DataManager::I();
    if (!data || data->GameData().IsSound)
        music->Play();
    else
        music->Stop();
}

}  // namespace Tukkan
