#pragma once

#include "game/core/ServiceHooks.h"

// Lets the core flow reach the revive offer: a loss opens the scene's UIButtonRevive, and the
// controllers subscribe to its OnRevive.
class ReviveOfferHook : public ReviveHook {
public:
    bool Exists() override;
    void Show() override;
    engine::Event<>& OnRevive() override;

    // Puts this hook in the core's revive slot.
    static void Install();
};
