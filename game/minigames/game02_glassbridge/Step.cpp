/*
 * Runs one row of glasses by passing each call on to its panels, skipping references that are
 * null. ShowTrueMove has to run before TrueStepObject can find a glass or ShowPreSetup has one to
 * show, since it marks the panel that holds. The row keeps no record of the draw: the mark lives
 * in the panels, and broken or standing is read from each panel's object.
 */
#include "game/minigames/game02_glassbridge/Step.h"

#include "engine/math/Random.h"
#include "game/core/Log.h"
#include "game/minigames/game02_glassbridge/Game2Control.h"

namespace Game2 {

void Step::EnableJump() {
    _isCanJump = true;
    for (const auto& glass : _stepObjects)
        if (StepObject* g = glass.get()) g->EnableJump();
}

void Step::DisableJump() {
    _isCanJump = false;
    for (const auto& glass : _stepObjects)
        if (StepObject* g = glass.get()) g->DisableJump();
}

void Step::ShowTrueMove() {
    if (_stepObjects.empty()) {
        Log::Error("Game2 Step ", gameObject()->name(), ": a row without glasses has no true glass");
        return;
    }
    // With three glasses the index is 0, 1 or 2. The loop calls Init on the losers too, which
    // clears the mark of an earlier draw.
    const int chosen = engine::Random::Range(0, NumberLane());
    for (int i = 0; i < NumberLane(); ++i)
        if (StepObject* g = _stepObjects[static_cast<std::size_t>(i)].get()) g->Init(i == chosen);
}

void Step::ShowPreSetup() {
    // Feeding each panel its own flag repaints the true glass without a new draw.
    for (const auto& glass : _stepObjects)
        if (StepObject* g = glass.get()) g->Init(g->IsTrueMove());
}

void Step::HideTrueMove() {
    for (const auto& glass : _stepObjects)
        if (StepObject* g = glass.get()) g->HideTrueMove();
}

void Step::BreakAll() {
    Game2Control* control = Game2Control::I.get();
    for (const auto& glass : _stepObjects) {
        StepObject* g = glass.get();
        if (!g) continue;
        if (g->IsBroken()) {
            // Gone already: the shards still fly where it was.
            if (control) control->ShowEffectBreak(g->transform()->position(), control->InitMat());
        } else {
            g->Break(false, true);
        }
    }
}

StepObject* Step::RandomStepObject() const {
    // Broken glasses are dropped before the draw, so they take no share of the odds.
    std::vector<StepObject*> standing;
    for (const auto& glass : _stepObjects)
        if (StepObject* g = glass.get(); g && !g->IsBroken()) standing.push_back(g);
    if (standing.empty()) return nullptr;
    return standing[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(standing.size())))];
}

StepObject* Step::TrueStepObject() const {
    for (const auto& glass : _stepObjects)
        if (StepObject* g = glass.get(); g && g->IsTrueMove()) return g;
    return nullptr;
}

}  // namespace Game2
