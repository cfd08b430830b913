#pragma once

// The shell's look lives in the core, where the service popups share it.
#include "game/core/ui/ShellUi.h"
