#pragma once

#include "game/core/Singleton.h"

// Holds the bots of the field; nothing more.
class BotManager : public Singleton<BotManager> {
public:
    BotManager() { m_IsNeedDestroy = true; }
};
