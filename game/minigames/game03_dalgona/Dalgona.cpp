/*
 * Gathers a candy's pieces when it wakes and then handles them as groups. The lists come from the
 * object's children, so the pieces must be in place before Awake runs, and CheckDone compares
 * against the number of outer pieces found there. A revive renews the inner pieces and leaves the
 * outer ones as they are.
 */
#include "game/minigames/game03_dalgona/Dalgona.h"

#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/minigames/game03_dalgona/DalgonaTuning.h"

namespace Game3 {

void Dalgona::Awake() {
    _spline = GetComponent<engine::SplinePath>();
    if (!_spline || _spline->empty())
        Log::Error("Dalgona ", gameObject()->name(), " has no outline to trace");
    // Emptied first so that entries already in the list are not counted twice in _numberPartOut.
    _dalgonaPartOuts.clear();
    for (DalgonaPartOut* part : GetComponentsInChildren<DalgonaPartOut>(true))
        _dalgonaPartOuts.emplace_back(part);
    _dalgonaPartIns.clear();
    for (DalgonaPartIn* part : GetComponentsInChildren<DalgonaPartIn>(true))
        _dalgonaPartIns.emplace_back(part);
    _numberPartOut = static_cast<int>(_dalgonaPartOuts.size());
    // A time of 0 or -5 is replaced by the default, while 1 is kept.
    if (_totalTime < 1) {
        Log::Error("Dalgona ", gameObject()->name(), ": a time of ", _totalTime, " s is refused; ",
                   DalgonaTuning::kDefaultTotalTime, " s instead");
        _totalTime = DalgonaTuning::kDefaultTotalTime;
    }
}

void Dalgona::Start() {
    ServiceHooks::Revive().OnRevive().Add(this, &Dalgona::OnRevive);
}

// The revive hook is not owned by the candy, so its entry must go before the candy does.
void Dalgona::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &Dalgona::OnRevive);
}

void Dalgona::RenewMain() {
    for (const auto& part : _dalgonaPartIns)
        if (DalgonaPartIn* p = part.get()) p->Renew();
}

void Dalgona::OnRevive() {
    RenewMain();
}

void Dalgona::BreakAll() {
    for (const auto& part : _dalgonaPartOuts)
        if (DalgonaPartOut* p = part.get()) p->Break();
    for (const auto& part : _dalgonaPartIns)
        if (DalgonaPartIn* p = part.get()) p->Break();
}

}  // namespace Game3
