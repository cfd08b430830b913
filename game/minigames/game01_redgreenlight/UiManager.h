#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class PlayerController;

// The heads-up display of the red light, green light field: the light indicators, the red warning,
// the countdown and the panels before and during play.
class UiManager : public engine::Behaviour {
public:
    static constexpr float kReviveBonusSeconds = 10.f;

    // The live display; a later one registers only once the earlier one is gone.
    static inline engine::Ref<UiManager> instance;

    engine::Ref<engine::GameObject> red;
    engine::Ref<engine::GameObject> green;
    engine::Ref<engine::GameObject> startpanel;
    engine::Ref<engine::GameObject> gameplaypanel;
    engine::Ref<engine::GameObject> wineffet;
    engine::Ref<engine::Text> timershow;
    float timeCountDown = 50.f;
    bool isStartGame = false;
    // Inactive template of the splash placed on a contestant who is shot.
    engine::Ref<engine::GameObject> bloodeefect;
    engine::Ref<engine::GameObject> _redWarning;
    engine::Ref<PlayerController> _playerController;

    void btnstart();
    void OnRevive();

    // A copy of the blood template under target at its local position, shown.
    engine::GameObject* SpawnBlood(engine::Transform* target, const engine::Vector3& localPosition) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowTime();
};
