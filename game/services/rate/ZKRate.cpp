/*
 * Copies the popup template under canvasTrans and shows the copy at once, or logs an error when
 * there is no copy or it holds no RateManager.
 */
#include "game/services/rate/ZKRate.h"

#include "game/services/rate/RateManager.h"

void ZKRate::CallRatePopup() {
    engine::GameObject* copy = engine::Object::Instantiate(ratePopup, canvasTrans.get());
    auto* popup = copy ? copy->GetComponentInChildren<ZK::Rate::RateManager>(true) : nullptr;
    if (!popup) {
        engine::Log::Error("ZKRate: the template holds no rating popup");
        return;
    }
    popup->ShowPopup();
}
