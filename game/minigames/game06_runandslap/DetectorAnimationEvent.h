#pragma once

#include <functional>
#include <string>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Core.h"

namespace Game6 {

// On an animated model: passes the strings its clips raise ("Hit" at a slap's impact) to listeners.
class DetectorAnimationEvent : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    engine::Event<const std::string&> onEvent;

    template <class C>
    void Regist(C* owner, void (C::*listener)(const std::string&)) {
        onEvent.Add(owner, listener);
    }
    template <class C>
    void Unregist(C* owner, void (C::*listener)(const std::string&)) {
        onEvent.Remove(owner, listener);
    }
    void Raise(const std::string& text) { onEvent.Raise(text); }

    void OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (event.functionName == "Raise") Raise(event.stringParameter);
    }
};

}  // namespace Game6
