/*
 * Decides once, in Start, whether the object stays active this round.
 */
#include "game/core/ActiveGameObjectOnRound.h"

#include "game/core/Static.h"

void ActiveGameObjectOnRound::Start() {
    const bool atIndex = Static::CurrentRound == _roundCompare;
    if (atIndex != _isEqual) gameObject()->SetActive(false);
}
