/*
 * Picks the value anew on each entry. Range leaves out its upper bound, hence the + 1, so maxValue
 * must stay below the largest int.
 */
#include "game/core/components/SBMRandomInt.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

void SBMRandomInt::OnStateMachineEnter(engine::Animator& animator, int) {
    animator.SetInteger(parameterName, engine::Random::Range(minValue, maxValue + 1));
}
