/*
 * Switches a panel's object on before its entry animations and off after its exit ones.
 */
#include "game/core/panels/PanelBase.h"

#include "game/core/sound/SoundManager.h"

void PanelBase::ActiveMe(std::function<void()> callBack) {
    // A hide still waiting would otherwise switch the panel off during the show.
    _hideWait.Kill();
    // Comes before PlayAll because UIMove, UIScale and UIFade ignore Show while inactive.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    UIElementAnim::PlayAll(this, m_elementAnims, true, std::move(callBack));
}

void PanelBase::DeActiveMe(std::function<void()> callBack) {
    _hideWait = UIElementAnim::PlayAll(this, m_elementAnims, false, [this, callBack = std::move(callBack)] {
        if (gameObject()->activeSelf()) gameObject()->SetActive(false);
        if (callBack) callBack();
    });
}

void PanelBase::PlayFXClick() {
    if (auto* sound = MyLib::SoundManager::I()) sound->PlaySoundFX(MyLib::CategorySound::Fx_Click, 0);
}
