#pragma once

#include "engine/core/Log.h"

// The game's log: every line carries its level's prefix ("Info : Init Game").
class Log {
public:
    template <class... A>
    static void Info(const A&... message) {
        engine::Log::Info("Info : ", message...);
    }
    template <class... A>
    static void Warning(const A&... message) {
        engine::Log::Warning("Warning : ", message...);
    }
    template <class... A>
    static void Error(const A&... message) {
        engine::Log::Error("Error : ", message...);
    }
};
