#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "game/core/sound/SoundData.h"

// Every sound the game names, synthesised in code: one clip per sound category and one per name of
// the sound-by-name player. Clips are made on first use and shared.
class SoundLibrary {
public:
    // A clip table with one row per category, in category order.
    static std::shared_ptr<const SoundData> Default();
    static std::shared_ptr<engine::AudioClip> Clip(MyLib::CategorySound category);
    // "start", "win", "fire1", "fire2", "hit1", "hit2", "search", "enem", "collect_cube"; null otherwise.
    static std::shared_ptr<engine::AudioClip> NamedClip(std::string_view name);
};
