/*
 * Names the guard states; StateFactory chooses the class for each.
 */
#pragma once

namespace Game12 {

enum class StateType : int { Idle = 0, Rotate = 1, MoveForward = 2, Fight = 3, Death = 4 };

}  // namespace Game12
