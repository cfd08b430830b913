/*
 * Collects parameters, states, transitions and sub-state machines by name, then turns those names
 * into indices. The builder methods append to deques and raise changes_, and callers fill in more
 * through the references they get back. Prepare compares a fingerprint of the graph with the last
 * one and, if it differs, rebuilds the lookup maps, behaviour slots, bindings and indices. The
 * maps come first, because resolving transitions and speed parameters reads them.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>

#include "engine/animation/AnimatorHash.h"
#include "engine/core/Log.h"

namespace engine {

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

// A deque keeps its elements in place when it grows at the end, so the returned reference survives
// later additions. A repeated name is accepted here and reported by Prepare.
AnimatorParameter& AnimatorController::AddParameter(std::string name, AnimatorParameterType type) {
    ++changes_;
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = type;
    parameters_.push_back(std::move(p));
    return parameters_.back();
}

AnimatorParameter& AnimatorController::AddFloat(std::string name, float defaultValue) {
    auto& p = AddParameter(std::move(name), AnimatorParameterType::Float);
    p.defaultFloat = defaultValue;
    return p;
}

AnimatorParameter& AnimatorController::AddInt(std::string name, int defaultValue) {
    auto& p = AddParameter(std::move(name), AnimatorParameterType::Int);
    p.defaultInt = defaultValue;
    return p;
}

AnimatorParameter& AnimatorController::AddBool(std::string name, bool defaultValue) {
    auto& p = AddParameter(std::move(name), AnimatorParameterType::Bool);
    p.defaultBool = defaultValue;
    return p;
}

AnimatorParameter& AnimatorController::AddTrigger(std::string name) {
    return AddParameter(std::move(name), AnimatorParameterType::Trigger);
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    ++changes_;
    AnimatorState s;
    s.name = std::move(name);
    if (clip) {
        s.length = clip->length();
        s.loop = clip->loop();
    }
    s.clip = std::move(clip);
    states_.push_back(std::move(s));
    return states_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string destination) {
    ++changes_;
    anyState_.push_back(AnimatorTransition{});
    anyState_.back().destination = std::move(destination);
    return anyState_.back();
}

AnimatorStateMachine& AnimatorController::AddStateMachine(std::string name) {
    ++changes_;
    machines_.push_back(AnimatorStateMachine{});
    machines_.back().name = std::move(name);
    return machines_.back();
}

// The map is filled by Prepare, so before the first one every lookup gives -1. When two states
// share a name, the one added first is found.
int AnimatorController::FindState(int nameHash) const {
    auto it = stateByHash_.find(nameHash);
    return it == stateByHash_.end() ? -1 : it->second;
}

int AnimatorController::FindParameter(int nameHash) const {
    auto it = parameterByHash_.find(nameHash);
    return it == parameterByHash_.end() ? -1 : it->second;
}

// Curves that animate the same path share one entry, found by linear search. If one clip has
// curves for hip and arm, they get 0 and 1; a second clip with arm and head then gets 1 and 2.
int AnimatorController::BindingFor(const std::string& path) {
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].path == path) return static_cast<int>(i);
    bindings_.push_back(Binding{path, false, false});
    return static_cast<int>(bindings_.size()) - 1;
}

// A destinationIndex of -1 marks the transition as dropped. It is set afresh on each run, so a
// transition that failed earlier recovers once its target and parameters exist.
void AnimatorController::ResolveTransition(AnimatorTransition& t, const std::string& from) {
    t.destinationIndex = FindState(HashName(t.destination));
    if (t.destinationIndex < 0)
        Log::Error("AnimatorController '", name_, "': transition from ", from, " to unknown state '", t.destination,
                   "' is ignored");
    for (auto& c : t.conditions) {
        c.parameterIndex = FindParameter(HashName(c.parameter));
        if (c.parameterIndex < 0) {
            Log::Error("AnimatorController '", name_, "': transition from ", from, " tests unknown parameter '",
                       c.parameter, "'; it is ignored");
            // One bad condition drops the whole transition, since skipping just the condition
            // would let it fire more easily. The loop goes on so that the remaining conditions are
            // checked and reported too.
            t.destinationIndex = -1;
            continue;
        }
        const auto type = parameters_[static_cast<std::size_t>(c.parameterIndex)].type;
        const bool boolean = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        const bool wantsBoolean = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
        const bool intOnly = c.mode == AnimatorConditionMode::Equals || c.mode == AnimatorConditionMode::NotEqual;
        // Bools and triggers take If and IfNot, numbers take the rest, and Equals and NotEqual
        // need an Int. Greater on a Bool fails the first test; Equals on a Float passes it but
        // fails on intOnly.
        if (boolean != wantsBoolean || (intOnly && type != AnimatorParameterType::Int)) {
            Log::Error("AnimatorController '", name_, "': transition from ", from, " tests parameter '", c.parameter,
                       "' in a way its type does not allow; it is ignored");
            t.destinationIndex = -1;
        }
    }
    // An empty condition list counts as fulfilled, so nothing would hold such a transition back.
    if (!t.hasExitTime && t.conditions.empty()) {
        Log::Error("AnimatorController '", name_, "': transition from ", from, " to '", t.destination,
                   "' has neither conditions nor an exit time; it is ignored");
        t.destinationIndex = -1;
    }
}

// Catches what was added through the references the builders hand out, not only through this class.
std::uint64_t AnimatorController::Fingerprint() const {
    // Besides changes_, only counts and clip addresses are mixed in. Editing a value in place,
    // such as a threshold or a destination name, therefore does not make Prepare do its work
    // again.
    std::uint64_t h = changes_ * 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (const auto& s : states_) {
        mix(s.transitions.size());
        mix(s.behaviours.size());
        mix(reinterpret_cast<std::uintptr_t>(s.clip.get()));
        for (const auto& t : s.transitions) mix(t.conditions.size());
    }
    for (const auto& t : anyState_) mix(t.conditions.size());
    for (const auto& m : machines_) mix(m.behaviours.size());
    return h;
}

void AnimatorController::Prepare() {
    const std::uint64_t fingerprint = Fingerprint();
    // The generation test makes the first call do the work even if the fingerprint happens to
    // equal the initial 0 of prepared_.
    if (prepared_ == fingerprint && generation_ > 0) return;
    prepared_ = fingerprint;
    ++generation_;

    parameterByHash_.clear();
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        auto& p = parameters_[i];
        p.nameHash = HashName(p.name);
        if (!parameterByHash_.emplace(p.nameHash, static_cast<int>(i)).second)
            Log::Error("AnimatorController '", name_, "': parameter '", p.name, "' is declared twice");
    }

    stateByHash_.clear();
    for (std::size_t i = 0; i < states_.size(); ++i) {
        auto& s = states_[i];
        s.nameHash = HashName(s.name);
        if (!stateByHash_.emplace(s.nameHash, static_cast<int>(i)).second)
            Log::Error("AnimatorController '", name_, "': state '", s.name, "' is declared twice");
    }

    for (auto& m : machines_) m.nameHash = HashName(m.name);

    // Slots point into the behaviours vectors, whose elements may move when one is added, so the
    // list is rebuilt. Machines go first because states copy their indices: a machine with two
    // behaviours takes 0 and 1, and a member state with one of its own takes 2 and lists 2, 0, 1.
    slots_.clear();
    for (auto& m : machines_) {
        m.behaviourIndices.clear();
        for (auto& b : m.behaviours) {
            m.behaviourIndices.push_back(static_cast<int>(slots_.size()));
            slots_.push_back(&b);
        }
    }

    bindings_.clear();
    for (auto& s : states_) {
        // The negated comparison catches NaN along with zero and negative lengths; isfinite
        // catches infinity.
        if (!(s.length > 0) || !std::isfinite(s.length)) {
            Log::Error("AnimatorController '", name_, "': state '", s.name, "' has length ", s.length, "; using 1");
            s.length = 1;
        }
        s.speedParameterIndex = -1;
        if (!s.speedParameter.empty()) {
            const int p = FindParameter(HashName(s.speedParameter));
            if (p >= 0 && parameters_[static_cast<std::size_t>(p)].type == AnimatorParameterType::Float)
                s.speedParameterIndex = p;
            else
                Log::Error("AnimatorController '", name_, "': state '", s.name, "' has speed parameter '",
                           s.speedParameter, "', which is not a float parameter; it is ignored");
        }
        s.machineIndex = -1;
        if (!s.machine.empty()) {
            for (std::size_t m = 0; m < machines_.size(); ++m)
                if (machines_[m].name == s.machine) s.machineIndex = static_cast<int>(m);
            if (s.machineIndex < 0)
                Log::Error("AnimatorController '", name_, "': state '", s.name, "' is in unknown state machine '",
                           s.machine, "'");
        }
        for (auto& t : s.transitions) ResolveTransition(t, "'" + s.name + "'");

        s.behaviourIndices.clear();
        for (auto& b : s.behaviours) {
            s.behaviourIndices.push_back(static_cast<int>(slots_.size()));
            slots_.push_back(&b);
        }
        if (s.machineIndex >= 0)
            for (int i : machines_[static_cast<std::size_t>(s.machineIndex)].behaviourIndices)
                s.behaviourIndices.push_back(i);

        s.curveBindings.clear();
        if (s.clip)
            for (const auto& curve : s.clip->curves()) {
                // One entry is pushed per curve, even an empty one, so curveBindings[i] belongs to
                // curve i. The flags are only raised here, so they combine what all states' clips
                // animate.
                const int b = BindingFor(curve.path);
                if (!curve.position.empty()) bindings_[static_cast<std::size_t>(b)].position = true;
                if (!curve.rotation.empty()) bindings_[static_cast<std::size_t>(b)].rotation = true;
                s.curveBindings.push_back(b);
            }
    }
    for (auto& t : anyState_) ResolveTransition(t, "any state");

    // With no states this is -1; an unknown default name falls back to the first state, index 0.
    defaultState_ = states_.empty() ? -1 : 0;
    if (!defaultStateName_.empty()) {
        const int d = FindState(HashName(defaultStateName_));
        if (d >= 0)
            defaultState_ = d;
        else
            Log::Error("AnimatorController '", name_, "': default state '", defaultStateName_, "' does not exist");
    }
}

}  // namespace engine
