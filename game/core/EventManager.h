#pragma once

#include "engine/core/Event.h"

// The static hub of notifications between objects that do not know each other. Listeners add
// themselves when they become active and remove themselves when disabled or destroyed.
class EventManager {
public:
    static inline engine::Event<> OnGameInitDone;
    static inline engine::Event<> OnChangeCoin;
    static inline engine::Event<> OnCloseShop;
    static inline engine::Event<bool> OnChangeSound;
    static inline engine::Event<bool> OnChangeMusic;
    static inline engine::Event<bool> OnChangeHaptic;
    static inline engine::Event<int> OnChangeHat;
    static inline engine::Event<int> OnSaveSkin;
    static inline engine::Event<bool> OnLoadingLoadScene;

    static void GameInitDone() { OnGameInitDone.Raise(); }
    static void ChangeCoin() { OnChangeCoin.Raise(); }
    static void CloseShop() { OnCloseShop.Raise(); }
    static void ChangeSound(bool isOn) { OnChangeSound.Raise(isOn); }
    static void ChangeMusic(bool isOn) { OnChangeMusic.Raise(isOn); }
    static void ChangeHaptic(bool isOn) { OnChangeHaptic.Raise(isOn); }
    static void PlayerChangeHat(int id) { OnChangeHat.Raise(id); }
    static void PlayerSaveSkin(int id) { OnSaveSkin.Raise(id); }
    static void LoadingLoadScene(bool isLoad) { OnLoadingLoadScene.Raise(isLoad); }
};
