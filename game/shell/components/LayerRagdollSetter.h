#pragma once

#include "engine/core/Core.h"

// A marker the scenes keep on ragdoll roots; it does nothing itself.
class LayerRagdollSetter : public engine::Behaviour {};
