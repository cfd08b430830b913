/*
 * Forwards both touch queries straight to the engine's input, keeping no state.
 */
#include "game/core/utils/TouchUtility.h"

#include "engine/input/Input.h"

int TouchUtility::TouchCount() { return engine::Input::touchCount(); }

engine::Touch TouchUtility::GetTouch(int index) { return engine::Input::GetTouch(index); }
