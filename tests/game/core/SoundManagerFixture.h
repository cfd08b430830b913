#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "game/core/sound/HapticManager.h"
#include "game/core/sound/SoundManager.h"
#include "platform/Journal.h"
#include "tests/game/core/CoreFixture.h"

namespace fifteen::testing {

// The loading scene's sound side on its own: saved data, the sound manager and the haptic manager,
// with the null audio device's journal and the haptics journal to read.
class SoundManagerFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        platform::Journal::Clear();
        audio().ClearJournal();
    }

    engine::NullAudioBackend& audio() {
        return *engine::Engine::Get().Service<engine::AudioSystem>().nullBackend();
    }

    // Saved data with the given switches, then the managers; started.
    void BootSound(bool isSound = true, bool isHapic = true, bool isMusic = true) {
        GameData saved;
        saved.IsSound = isSound;
        saved.IsHapic = isHapic;
        saved.IsMusic = isMusic;
        engine::Prefs::SetString(DataManager::KEY_DATA, saved.ToJsonText());
        LoadScene([](engine::Scene& s) {
            engine::GameObject::Create("DataManager", s)->AddComponent<DataManager>();
            MyLib::SoundManager::Create(s);
            HapticManager::Create(s);
        });
        Step();
    }

    MyLib::SoundManager& Sound() { return *MyLib::SoundManager::I(); }

    // How many clips of that name the device was asked to start.
    int Plays(const std::string& clip) {
        const std::string prefix = "play " + clip + " ";
        const auto& j = audio().journal();
        return static_cast<int>(std::count_if(
            j.begin(), j.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }
    static int Vibrations() { return platform::Journal::Count("Haptics", "PlayPreset"); }
};

}  // namespace fifteen::testing
