#pragma once

#include "game/core/Singleton.h"

// The persistent holder the scene puts its lasting objects under.
class GlobalGameObject : public Singleton<GlobalGameObject> {};
