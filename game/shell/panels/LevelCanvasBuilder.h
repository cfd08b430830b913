#pragma once

#include <string>

#include "engine/ui/RectTransform.h"

// A level scene's screen canvas and the full-screen root its panels hang from (the heads-up display,
// the start panel, the revive offer): while the level is played the root keeps above the bottom ad
// zone (AdZoneInset). Build a level's panels on the root, never on the canvas itself.
engine::RectTransform* BuildLevelCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
