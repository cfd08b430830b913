/*
 * Schedules the combining from Start and aborts it if this component is destroyed first. The
 * callback holds a Ref to the object, not this component.
 */
#include "game/core/components/StaticBatchingInStart.h"

#include "engine/mesh/StaticBatching.h"
#include "game/core/utils/Run.h"

void StaticBatchingInStart::Start() {
    engine::Ref<engine::GameObject> root = gameObject();
    _run = Run::After(_delayStart, [root] {
        if (engine::GameObject* go = root.get()) engine::StaticBatching::Combine(go);
    });
}

void StaticBatchingInStart::OnDestroy() {
    if (_run) _run->Abort();
}
