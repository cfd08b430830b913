#pragma once

// What both speed boosters do.
namespace Game12::SpeedBoost {

// The leader's own factor is fixed, whatever the booster's percent.
inline constexpr float kLeaderFactor = 1.15f;

void LeaderFaster(const char* who);
// Only members recruited from now on take the bonus.
void RecruitsFaster(float percent);

}  // namespace Game12::SpeedBoost
