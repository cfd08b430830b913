#pragma once

#include "engine/core/Core.h"

namespace Game4 {

// A pre-placed ball of the bot's: it counts in the hole without showing on the counter.
class EnemyBall : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Game4
