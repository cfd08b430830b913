/*
 * Fills the clip table, deriving each row's name from its type, so a name edited by hand lasts
 * only until OnValidate.
 */
#include "game/core/sound/SoundData.h"

void SoundData::Add(MyLib::CategorySound type, std::shared_ptr<engine::AudioClip> clip) {
    _soundObjects.push_back({std::string(MyLib::CategorySoundName(type)), type, std::move(clip)});
}

void SoundData::OnValidate() {
    for (auto& row : _soundObjects) row.name = std::string(MyLib::CategorySoundName(row.type));
}
