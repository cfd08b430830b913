#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/spline/SplinePath.h"
#include "game/minigames/game03_dalgona/DalgonaPartIn.h"
#include "game/minigames/game03_dalgona/DalgonaPartOut.h"

namespace Game3 {

// One candy shape, inactive until a tin is opened: the spline along its outline, the ring of outer
// pieces that the needle cuts off and the inner pieces that crack under an unsteady needle.
class Dalgona : public engine::Behaviour {
public:
    int _totalTime = 30;
    float _stableTime = 2.f;
    float _unStableTime = 1.f;
    int _numberPartOut = 0;
    std::vector<engine::Ref<DalgonaPartOut>> _dalgonaPartOuts;
    std::vector<engine::Ref<DalgonaPartIn>> _dalgonaPartIns;

    int TotalTime() const { return _totalTime; }
    float StableTime() const { return _stableTime; }
    float UnStableTime() const { return _unStableTime; }
    engine::SplinePath* Spline() const { return _spline.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Every inner piece back to its place.
    void RenewMain();
    void OnRevive();
    bool CheckDone(int count) const { return count == _numberPartOut; }
    void BreakAll();

private:
    engine::Ref<engine::SplinePath> _spline;
};

}  // namespace Game3
