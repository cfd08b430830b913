#pragma once

#include "engine/core/Core.h"

// A frame-rate display that shows nothing.
class FPSDisplay : public engine::Behaviour {};
