#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/sound/CategorySound.h"

namespace MyLib {

// One row of the clip table.
struct SoundObject {
    // The category's member name, rewritten whenever the table is edited.
    std::string name;
    CategorySound type = CategorySound::Fx_Win;
    std::shared_ptr<engine::AudioClip> audioClip;
};

}  // namespace MyLib

// The clip table of the sound manager.
class SoundData {
public:
    const std::vector<MyLib::SoundObject>& SoundObjects() const { return _soundObjects; }

    // Adds a row; its name is set to the category's member name.
    void Add(MyLib::CategorySound type, std::shared_ptr<engine::AudioClip> clip);
    // Rewrites every row's name to its type's member name.
    void OnValidate();

private:
    std::vector<MyLib::SoundObject> _soundObjects;
};
