#pragma once

#include "engine/core/Core.h"

class PlayerController;

// The doll at the far end of the field: she sings with her back turned (green light), turns to look
// (red light) and opens the window in which any contestant who moves is shot. The contestants test
// animcor and isStartCountDie themselves.
class enemCtr : public engine::Behaviour {
public:
    // Headings about the vertical axis, degrees: facing the wall, and facing the field at or below.
    static constexpr float kDefaultHeading = 350.f;
    static constexpr float kBackAtWallHeading = 349.f;
    static constexpr float kFacingFieldHeading = 181.f;
    static constexpr float kTurnSpeedPerCycle = 75.f;
    static constexpr int kMaxCycle = 5;
    // Length of the song "enem" at normal speed.
    static constexpr float kSongLength = 3.1f;

    float mytimer = 4.f;
    bool firsttime = false;
    bool endcount = false;
    bool startturn = false;
    bool animcor = false;
    bool isStartCountDie = false;
    int i = 0;
    float a = 1.f;
    float _startA = 1.f;
    engine::Ref<engine::Transform> _allGame;
    engine::Ref<PlayerController> _playerController;
    // Raised at the start of every red light; the guards shoot on it.
    engine::Event<> onRequireShoot;
    bool _isStopGame = false;

    // Where the play area goes before the first win, and after it.
    static constexpr engine::Vector3 kFirstPlayArea{0, 0, 25};

    float Heading() const;
    bool IsDanger() const { return animcor && isStartCountDie; }

    void DoRotateToDefault(float duration);
    void StopGame();
    void OnRevive();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetHeading(float heading);
    engine::Routine IE_RedLight();
};
