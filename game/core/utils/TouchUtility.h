/*
 * Callers get touches by count and index without including Input.h.
 */
#pragma once

#include "engine/input/Touch.h"

// The current touches.
class TouchUtility {
public:
    static int TouchCount();
    static engine::Touch GetTouch(int index);
};
