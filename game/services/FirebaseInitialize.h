#pragma once

#include "engine/core/Core.h"
#include "platform/Scenario.h"

// Starts Firebase: checks its dependencies once a run and announces when it is ready.
class FirebaseInitialize : public engine::Behaviour {
public:
    // Raised once a run when Firebase reports its dependencies available. A listener that joins later
    // does not get it.
    static inline engine::Event<> OnInitDone;

    void Start() override;

private:
    void OnDependencies(platform::DependencyStatus status);
};
