/*
 * Reads the remote rules on each call and answers false without a readable value.
 */
#include "game/core/Static.h"

#include "game/core/ServiceHooks.h"

bool Static::IsPassLevelWhenLose() { return ServiceHooks::Remote().GetBool("IsPassLevelWhenLose").value_or(false); }

bool Static::IsUseNewBoss() { return ServiceHooks::Remote().GetBool("IsUseNewBoss").value_or(false); }
