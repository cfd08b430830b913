#pragma once

namespace Game6 {

// The scene's values. The run lasts about eleven seconds at kSpeedZ; a steered runner picks up the
// candies on the side lanes (the centre holds the thorns and bars) and reaches the duel with more
// than half a bar; one who does not steer runs into the centre's hazards and empties it. In the
// duel the opponent starts a slap every 0.9 s and every hit taken slaps back for as much, so a
// player who only stands there, with less than the opponent's full bar, falls first; one tapping two
// or three times a second empties the opponent's bar long before.
struct RunAndSlapTuning {
    static constexpr float kSpeedZ = 6.f;
    static constexpr float kSpeedX = 0.5f;
    static constexpr float kClampX = 2.4f;
    static constexpr float kTrackLength = 66.f;
    static constexpr float kCandy = 0.15f;
    static constexpr float kThorns = -0.2f;
    static constexpr float kStopBar = -0.1f;
    static constexpr float kPlayerDamage = 0.1f;
    static constexpr float kEnemyDamage = 0.1f;
    static constexpr float kEnemyInterval = 0.9f;
    static constexpr float kCameraFollowSpeed = 6.f;
};

}  // namespace Game6
