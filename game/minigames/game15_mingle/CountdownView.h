/*
 * Declares the mingle's clock label, which Game15Control hides while the ring turns and shows with
 * runTime plus one second when the run begins.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace Game15 {

// The mingle's countdown: minutes and seconds, a beep at each whole second.
class CountdownView : public engine::Behaviour {
public:
    // BuildPanelInGame fills these three references after adding the component, so they are null
    // until then.
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> beepClip;

    void Show(float seconds);
    void Hide();
    void StopCountdown();
    void SetText(const std::string& text);
    static std::string ConvertTime(int seconds);

    bool IsCounting() const { return _counting; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnChangeMusic(bool isOn);

    float _time = 0;
    float _reference = 0;
    bool _counting = false;
};

}  // namespace Game15
