/*
 * Plays a controller's states on a tree of transforms, holding one current state, at most one
 * state being faded into, the parameter values and the bound bones. Update advances the times,
 * collects the clip events passed, tests transitions, calls behaviours, delivers the events and
 * last writes the blended pose. SetController fills the tables that the controller's indices point
 * into, and Ready brings the bindings and the pending first entry up to date before Play,
 * CrossFade or Update goes on. Behaviours and receivers may call back into the animator, so
 * changes of playback bump serial_, and callers compare it or the controller to know when to stop.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/RotationBlend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/mesh/Renderer.h"

namespace engine {

namespace {

// A bone by name anywhere below root (depth first), a path of names, or root itself for "".
Transform* FindBone(Transform* root, const std::string& path) {
    if (path.empty()) return root;
    if (path.find('/') != std::string::npos) return root->Find(path);
    const int n = root->childCount();
    for (int i = 0; i < n; ++i) {
        Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == path) return child;
        // A child's whole subtree is searched before its next sibling, so of two bones with the
        // same name the one in the earlier branch wins, even if it lies deeper.
        if (Transform* found = FindBone(child, path)) return found;
    }
    return nullptr;
}

// For log texts: calls made by id carry an empty name, so they show as #123, while calls made by
// name show as 'Run'.
std::string Describe(std::string_view name, int id) {
    return name.empty() ? "#" + std::to_string(id) : "'" + std::string(name) + "'";
}

// At most this many passes of one event in one update: a huge speed must not stall the frame.
constexpr int kMaxPassesPerUpdate = 64;

}  // namespace

// Copies the playback as it stands, a fade in progress included. The system slot, serial, pending
// events, renderer list and log flags are left at their defaults, because they belong to one
// instance: a copied slot would make the copy look registered with the system.
Animator::Animator(const Animator& other)
    : Component(other),
      cullingMode(other.cullingMode),
      controller_(other.controller_),
      boundGeneration_(other.boundGeneration_),
      parameters_(other.parameters_),
      bones_(other.bones_),
      writeOrder_(other.writeOrder_),
      rest_(other.rest_),
      shown_(other.shown_),
      frozen_(other.frozen_),
      scratch_(other.scratch_),
      current_(other.current_),
      next_(other.next_),
      fading_(other.fading_),
      fadeFromFrozen_(other.fadeFromFrozen_),
      fadeDuration_(other.fadeDuration_),
      fadeElapsed_(other.fadeElapsed_),
      enterPending_(other.enterPending_),
      activeMachine_(other.activeMachine_),
      speed_(other.speed_) {
    // behaviours_ runs parallel to the controller's slots, so each slot clones the entry with its
    // own index. The source is the other animator's instance, not the slot's prototype.
    if (controller_) {
        const auto& slots = controller_->behaviourSlots();
        for (std::size_t i = 0; i < other.behaviours_.size() && i < slots.size(); ++i)
            behaviours_.push_back(slots[i]->clone(*other.behaviours_[i]));
    }
}

// A negative slot means there is nothing to remove. The engine or its animator system may already
// be gone at shutdown, hence the lookups that can come back null.
Animator::~Animator() {
    if (systemSlot_ < 0) return;
    if (Engine* e = Engine::TryGet())
        if (auto* system = e->FindService<AnimatorSystem>()) system->Remove(*this);
}

void Animator::OnEnable() {
    inactiveNoted_ = false;
    Engine::Get().Service<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (Engine* e = Engine::TryGet())
        if (auto* system = e->FindService<AnimatorSystem>()) system->Remove(*this);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    // Bumped before behaviours_ is cleared, so a CallBehaviours loop that led here stops instead
    // of indexing the new list with the old indices.
    ++serial_;
    controller_ = std::move(controller);
    parameters_.clear();
    behaviours_.clear();
    current_ = next_ = Playback{};
    fading_ = fadeFromFrozen_ = enterPending_ = false;
    activeMachine_ = -1;
    unheardEvents_.clear();
    if (!controller_) {
        bones_.clear();
        rest_.clear();
        shown_.clear();
        boundGeneration_ = 0;
        return;
    }
    // Prepare comes before parameters, slots, bindings and the default state are read. parameters_
    // and behaviours_ are then filled in the controller's own order, since its indices are used on
    // them directly.
    controller_->Prepare();
    for (const auto& p : controller_->parameters()) {
        ParameterValue v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        parameters_.push_back(v);
    }
    for (const auto* slot : controller_->behaviourSlots()) behaviours_.push_back(slot->clone(*slot->prototype));
    Rebind();
    current_.state = controller_->defaultState();
    // The default state's enter callbacks wait for the next Ready, so they do not run inside
    // SetController. With no default state the index is negative and nothing is pending.
    enterPending_ = current_.state >= 0;
}

void Animator::Rebind() { Bind(false); }

// Rebuilds the bone tables from the controller's bindings. With keepRest, a transform that was
// bound before keeps its old rest pose; its present local pose may come from an animation and
// would otherwise be taken for the rest pose. Without it, every bone found takes its present local
// pose.
void Animator::Bind(bool keepRest) {
    std::vector<Ref<Transform>> oldBones;
    std::vector<Pose> oldRest;
    if (keepRest) {
        oldBones.swap(bones_);
        oldRest.swap(rest_);
    }
    bones_.clear();
    rest_.clear();
    if (!controller_) return;
    controller_->Prepare();
    boundGeneration_ = controller_->generation();
    Transform* root = transform();
    for (const auto& b : controller_->bindings()) {
        Transform* t = root ? FindBone(root, b.path) : nullptr;
        if (!t)
            Log::Warning("Animator on '", name(), "': controller '", controller_->name(), "' animates '", b.path,
                         "', which is not below it");
        Pose rest = t ? Pose{t->localPosition(), t->localRotation()} : Pose{};
        for (std::size_t i = 0; t && i < oldBones.size(); ++i)
            if (oldBones[i].get() == t) rest = oldRest[i];
        // A binding without a transform still gets an entry, so bones_ and rest_ keep the same
        // indices as the controller's bindings. WritePose skips the empty ones.
        bones_.emplace_back(t);
        rest_.push_back(rest);
    }
    shown_ = rest_;
    // An old frozen pose may not match the new bone indices. Once it is empty, an interrupted fade
    // with bones to animate goes on from the sampled current state instead.
    frozen_.clear();
    scratch_.resize(rest_.size());
    // Counts the transform and all its ancestors: a scene root has depth 1, its child 2, and an
    // empty reference 0. Sorting by this puts a parent before its descendants.
    auto depth = [](const Ref<Transform>& r) {
        int d = 0;
        for (const Transform* t = r.get(); t; t = t->parent()) ++d;
        return d;
    };
    writeOrder_.resize(bones_.size());
    for (std::size_t i = 0; i < writeOrder_.size(); ++i) writeOrder_[i] = i;
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [&](std::size_t a, std::size_t b) { return depth(bones_[a]) < depth(bones_[b]); });
}

// Run before playback is touched. A generation that differs from the bound one means the bindings
// may have changed, so the bones are found again with their rest poses kept.
void Animator::Ready() {
    if (!controller_) return;
    if (boundGeneration_ != controller_->generation()) Bind(true);
    if (enterPending_) {
        // Cleared before the callbacks, so a behaviour that calls Play from OnStateEnter comes
        // back through Ready without entering the default state a second time.
        enterPending_ = false;
        ++serial_;
        EnterState(current_);
    }
}

// ---- Parameters -------------------------------------------------------------------------------

bool Animator::Accepting(const char* call, std::string_view name) {
    const GameObject* go = gameObject();
    if (go && go->activeInHierarchy()) {
        inactiveNoted_ = false;
        return true;
    }
    // The flag holds back further messages until an accepted call or OnEnable resets it, so a
    // caller that sets a parameter every frame logs one line per inactive stretch.
    if (!inactiveNoted_) {
        inactiveNoted_ = true;
        Log::Info("Animator on '", go ? go->name() : std::string(), "' is inactive; ", call, "(", name,
                  ") and further calls are ignored until it is active");
    }
    return false;
}

bool Animator::ValidLayer(const char* call, int layer) const {
    if (layer == -1 || layer == 0) return true;
    Log::Error("Animator on '", name(), "': ", call, " on layer ", layer, ", which does not exist");
    return false;
}

// Used by the getters and HasParameter, and checks no type. GetBool can read a trigger because
// triggers share the b field, while GetFloat on an integer parameter reads f, which SetInteger
// does not touch.
const Animator::ParameterValue* Animator::FindParameter(int id) const {
    if (!controller_) return nullptr;
    const int i = controller_->FindParameter(id);
    return i < 0 ? nullptr : &parameters_[static_cast<std::size_t>(i)];
}

// Lookup for the setters: unlike FindParameter it demands the exact type and logs a refusal, so
// SetBool on a trigger changes nothing.
Animator::ParameterValue* Animator::Parameter(int id, AnimatorParameterType type, const char* call,
                                               std::string_view name) {
    const int i = controller_ ? controller_->FindParameter(id) : -1;
    if (i < 0) {
        Log::Warning("Animator on '", this->name(), "': ", call, ": parameter ", Describe(name, id),
                     " does not exist");
        return nullptr;
    }
    if (controller_->parameters()[static_cast<std::size_t>(i)].type != type) {
        Log::Warning("Animator on '", this->name(), "': ", call, ": parameter ", Describe(name, id),
                     " is of another type");
        return nullptr;
    }
    return &parameters_[static_cast<std::size_t>(i)];
}

bool Animator::HasParameter(int id) const { return FindParameter(id) != nullptr; }

bool Animator::HasState(int id) const { return controller_ && controller_->FindState(id) >= 0; }

void Animator::SetFloat(int id, float value, std::string_view name) {
    if (!Accepting("SetFloat", name)) return;
    // A float parameter can be a state's speed multiplier. An infinite or NaN value would enter
    // the playback time through Rate and stay there after the parameter was corrected.
    if (!std::isfinite(value)) {
        Log::Error("Animator on '", this->name(), "': SetFloat ", Describe(name, id), " with ", value, " is ignored");
        return;
    }
    if (auto* p = Parameter(id, AnimatorParameterType::Float, "SetFloat", name)) p->f = value;
}

void Animator::SetInteger(int id, int value, std::string_view name) {
    if (!Accepting("SetInteger", name)) return;
    if (auto* p = Parameter(id, AnimatorParameterType::Int, "SetInteger", name)) p->i = value;
}

void Animator::SetBool(int id, bool value, std::string_view name) {
    if (!Accepting("SetBool", name)) return;
    if (auto* p = Parameter(id, AnimatorParameterType::Bool, "SetBool", name)) p->b = value;
}

void Animator::SetTrigger(int id, std::string_view name) {
    if (!Accepting("SetTrigger", name)) return;
    if (auto* p = Parameter(id, AnimatorParameterType::Trigger, "SetTrigger", name)) p->b = true;
}

void Animator::ResetTrigger(int id, std::string_view name) {
    if (!Accepting("ResetTrigger", name)) return;
    if (auto* p = Parameter(id, AnimatorParameterType::Trigger, "ResetTrigger", name)) p->b = false;
}

float Animator::GetFloat(int id) const {
    const auto* p = FindParameter(id);
    return p ? p->f : 0.f;
}

int Animator::GetInteger(int id) const {
    const auto* p = FindParameter(id);
    return p ? p->i : 0;
}

bool Animator::GetBool(int id) const {
    const auto* p = FindParameter(id);
    return p && p->b;
}

void Animator::SetSpeed(float speed) {
    // The speed scales every time step, so one that is not finite would spoil the playback times
    // for good. Zero and negative values pass; the latter play backwards.
    if (!std::isfinite(speed)) {
        Log::Error("Animator on '", name(), "': speed ", speed, " is ignored");
        return;
    }
    speed_ = speed;
}

// ---- Playing ----------------------------------------------------------------------------------

int Animator::ResolveState(int id, const char* call, std::string_view name) const {
    const int s = controller_ ? controller_->FindState(id) : -1;
    if (s < 0)
        Log::Error("Animator on '", this->name(), "': ", call, ": state ", Describe(name, id), " does not exist");
    return s;
}

void Animator::Play(int id, int layer, float normalizedTime, std::string_view name) {
    if (!Accepting("Play", name) || !ValidLayer("Play", layer)) return;
    const int s = ResolveState(id, "Play", name);
    if (s < 0) return;
    // Ready comes first so that a default state still waiting is entered before it is compared or
    // left, which keeps enter and exit callbacks paired.
    Ready();
    // kDefaultTime is negative infinity, which compares equal to itself, so an exact comparison
    // tells whether a time was given. NaN counts as given and is refused below.
    const bool given = normalizedTime != kDefaultTime;
    if (given && std::isnan(normalizedTime)) {
        Log::Error("Animator on '", this->name(), "': Play ", Describe(name, id), " at NaN is ignored");
        return;
    }
    // During a fade from A to B, playing either of them without a time does nothing, and the fade
    // to B goes on. With a time, even the current state is left and entered again.
    if (!given && (current_.state == s || (fading_ && next_.state == s))) return;
    SwitchTo(s, given ? normalizedTime : 0.0);
}

void Animator::CrossFade(int id, float duration, int layer, float normalizedTime, std::string_view name) {
    if (!Accepting("CrossFade", name) || !ValidLayer("CrossFade", layer)) return;
    const int s = ResolveState(id, "CrossFade", name);
    if (s < 0) return;
    Ready();
    const bool given = normalizedTime != kDefaultTime;
    if ((given && std::isnan(normalizedTime)) || std::isnan(duration)) {
        Log::Error("Animator on '", this->name(), "': CrossFade ", Describe(name, id), " with NaN is ignored");
        return;
    }
    if (!given && (current_.state == s || (fading_ && next_.state == s))) return;
    StartFade(s, duration, given ? normalizedTime : 0.0);
}

// Passes per second, the unit of Playback::time. A state of length 4 with speed 2 and a multiplier
// parameter at 0.5 advances 2 * 0.5 / 4 = 0.25 passes a second. The animator's own speed is
// applied in Update.
double Animator::Rate(int state) const {
    const auto& st = controller_->state(state);
    double speed = st.speed;
    if (st.speedParameterIndex >= 0) speed *= parameters_[static_cast<std::size_t>(st.speedParameterIndex)].f;
    return speed / st.length;
}

AnimatorStateInfo Animator::Info(const Playback& p) const {
    AnimatorStateInfo info;
    if (!controller_ || p.state < 0) return info;
    const auto& st = controller_->state(p.state);
    info.nameHash = st.nameHash;
    info.normalizedTime = static_cast<float>(p.time);
    info.length = st.length;
    info.loop = st.loop;
    info.speed = st.speed;
    if (st.speedParameterIndex >= 0)
        info.speedMultiplier = parameters_[static_cast<std::size_t>(st.speedParameterIndex)].f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!ValidLayer("GetCurrentAnimatorStateInfo", layer)) return {};
    return Info(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // next_ keeps its old value after a fade has ended, so fading_ decides whether it means
    // anything.
    if (!ValidLayer("GetNextAnimatorStateInfo", layer) || !fading_) return {};
    return Info(next_);
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!ValidLayer("GetAnimatorTransitionInfo", layer) || !fading_) return {};
    // The progress runs from 0 to 1: 0.1 s into a fade of 0.4 s gives 0.25.
    return {fadeDuration_ > 0 ? std::min(fadeElapsed_ / fadeDuration_, 1.f) : 1.f, fadeDuration_};
}

bool Animator::IsInTransition(int layer) const { return ValidLayer("IsInTransition", layer) && fading_; }

template <class F>
bool Animator::CallBehaviours(const std::vector<int>& indices, F&& call) {
    // A callback may switch state or replace the controller, and then the remaining indices belong
    // to a playback that is over. An exception is logged and the next behaviour still runs,
    // provided the serial has not changed.
    const std::uint64_t serial = serial_;
    for (int i : indices) {
        if (i < 0 || i >= static_cast<int>(behaviours_.size())) continue;
        try {
            call(*behaviours_[static_cast<std::size_t>(i)]);
        } catch (const std::exception& e) {
            Log::Error("Animator on '", name(), "': a state machine behaviour failed: ", e.what());
        }
        if (serial_ != serial) return false;
    }
    return true;
}

// Runs the enter callbacks: exit of the machine left, enter of the new machine, then enter of the
// state. Moving between states of one machine makes no machine calls. In an ordinary fade the
// machine exit thus comes at the start, before the old state's own exit, which waits for
// FinishFade.
bool Animator::EnterState(const Playback& p) {
    // st, the machines and their index lists live in the controller, so this reference keeps them
    // alive if a callback replaces it.
    const auto keep = controller_;
    const auto& st = controller_->state(p.state);
    if (st.machineIndex != activeMachine_) {
        const int left = activeMachine_;
        // Set before the callbacks, so a nested EnterState compares against the new machine and
        // does not exit the old one twice.
        activeMachine_ = st.machineIndex;
        if (left >= 0) {
            const auto& m = controller_->machines()[static_cast<std::size_t>(left)];
            if (!CallBehaviours(m.behaviourIndices, [&](StateMachineBehaviour& b) { b.OnStateMachineExit(*this, m.nameHash); }))
                return false;
        }
        if (activeMachine_ >= 0) {
            const auto& m = controller_->machines()[static_cast<std::size_t>(activeMachine_)];
            if (!CallBehaviours(m.behaviourIndices, [&](StateMachineBehaviour& b) { b.OnStateMachineEnter(*this, m.nameHash); }))
                return false;
        }
    }
    const AnimatorStateInfo info = Info(p);
    return CallBehaviours(st.behaviourIndices, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, 0); });
}

bool Animator::ExitState(const Playback& p) {
    const auto keep = controller_;
    const AnimatorStateInfo info = Info(p);
    return CallBehaviours(controller_->state(p.state).behaviourIndices,
                          [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, 0); });
}

// Moves the playback first and calls back afterwards, so behaviours that query the animator
// already see the new state. The state that was fading in exits before the one it was replacing,
// and then the new one enters; a callback that changes the playback ends the sequence.
void Animator::SwitchTo(int state, double time) {
    const Playback left = current_;
    const Playback fadingIn = next_;
    const bool wasFading = fading_;
    ++serial_;
    current_ = Playback{state, time};
    fading_ = fadeFromFrozen_ = false;
    if (wasFading && !ExitState(fadingIn)) return;
    if (left.state >= 0 && !ExitState(left)) return;
    EnterState(current_);
}

void Animator::StartFade(int state, float duration, double time) {
    // Written as a negation so that NaN, for which every comparison is false, also switches at
    // once, like zero and negative durations.
    if (!(duration > 0)) {
        SwitchTo(state, time);
        return;
    }
    const Playback left = current_;
    const bool wasFading = fading_;
    ++serial_;
    if (wasFading) {
        // Interrupted: fade on from what is on screen; the state that was fading in stays current.
        frozen_ = shown_;
        fadeFromFrozen_ = true;
        // With A fading to B and C interrupting, B becomes current and its time goes on, A exits
        // below and C enters. The picture fades from the frozen pose, while B gets its exit when
        // the fade to C ends.
        current_ = next_;
    } else {
        fadeFromFrozen_ = false;
    }
    next_ = Playback{state, time};
    fading_ = true;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    if (wasFading && left.state >= 0 && !ExitState(left)) return;
    EnterState(next_);
}

// The state faded into becomes current with the time it has reached, so it does not jump. It was
// entered when the fade began, so just the old state's exit is left to call.
void Animator::FinishFade() {
    const Playback left = current_;
    ++serial_;
    current_ = next_;
    fading_ = fadeFromFrozen_ = false;
    ExitState(left);
}

// ---- Transitions ------------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const auto& v = parameters_[static_cast<std::size_t>(c.parameterIndex)];
        const bool isInt = controller_->parameters()[static_cast<std::size_t>(c.parameterIndex)].type ==
                           AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            // The cast drops the fraction: a threshold of 2.9 is compared as 2.
            case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
            case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// An exit time below 1 on a looping state comes round every pass; otherwise it is reached once and stays.
bool Animator::ExitTimeReached(const AnimatorTransition& t, double from, double to) const {
    if (!t.hasExitTime) return true;
    const bool loop = controller_->state(current_.state).loop;
    if (loop && t.exitTime < 1.f) {
        if (!(to > from)) return false;
        const double e = t.exitTime;
        // The first time at or after from at which the exit point comes round. With exit time 0.75
        // and a step from 2.6 to 2.8, ceil(1.85) + 0.75 = 2.75 is reached. From 2.8 to 2.9 the
        // next one is 3.75, so the transition waits for another pass even if its conditions hold.
        return std::ceil(from - e) + e < to;
    }
    return to >= t.exitTime;
}

// Clears the triggers this transition tests and leaves other triggers set.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions)
        if (controller_->parameters()[static_cast<std::size_t>(c.parameterIndex)].type == AnimatorParameterType::Trigger)
            parameters_[static_cast<std::size_t>(c.parameterIndex)].b = false;
}

void Animator::TakeTransitions(double from, double to) {
    const auto keep = controller_;
    const AnimatorTransition* taken = nullptr;
    // Transitions from any state come before the current state's own, and within each list the
    // first that qualifies wins. A negative destination is skipped.
    for (const auto& t : controller_->anyStateTransitions()) {
        if (t.destinationIndex < 0) continue;
        if (!t.canTransitionToSelf && t.destinationIndex == current_.state) continue;
        if (ExitTimeReached(t, from, to) && ConditionsHold(t)) {
            taken = &t;
            break;
        }
    }
    if (!taken)
        for (const auto& t : controller_->state(current_.state).transitions) {
            if (t.destinationIndex < 0) continue;
            if (ExitTimeReached(t, from, to) && ConditionsHold(t)) {
                taken = &t;
                break;
            }
        }
    if (!taken) return;
    // Triggers are consumed before StartFade, because its callbacks may set the same trigger again
    // and that new request must survive.
    ConsumeTriggers(*taken);
    StartFade(taken->destinationIndex, taken->duration, taken->offset);
}

// ---- Events -----------------------------------------------------------------------------------

// Each event fires once per pass through its time: the window is [from, to) in passes.
void Animator::CollectEvents(int state, double from, double to) {
    // A paused or backward step passes no events.
    if (!(to > from)) return;
    const auto& st = controller_->state(state);
    if (!st.clip) return;
    for (const auto& e : st.clip->events()) {
        const double at = e.normalizedTime;
        if (st.loop) {
            // The first pass of the event at or after from. For an event at 0.25 and a step from
            // 1.9 to 3.3, ceil(1.65) + 0.25 = 2.25, then 3.25, so it fires twice. The test against
            // from below drops a time that rounding put just before the window.
            double t = std::ceil(from - at) + at;
            for (int n = 0; t < to && n < kMaxPassesPerUpdate; ++n, t += 1.0)
                if (t >= from) events_.push_back(PendingEvent{t, &e, state});
        } else if (at >= from && (at < to || (at >= 1.0 && to >= 1.0))) {
            // Without looping there is one pass: an event at 0.5 fires for a step from 0.4 to 0.6,
            // and not again once from is beyond it, although the time goes on growing past 1.
            events_.push_back(PendingEvent{at, &e, state});
        }
    }
}

void Animator::DeliverEvents() {
    if (events_.empty()) return;
    std::vector<PendingEvent> due;
    // The list is taken out first, so a receiver that calls back into Update can clear or fill
    // events_ without disturbing this loop. The entries point into the clip's event list, which
    // must not change until they are delivered.
    due.swap(events_);
    std::stable_sort(due.begin(), due.end(), [](const PendingEvent& a, const PendingEvent& b) { return a.time < b.time; });
    GameObject* go = gameObject();
    for (const auto& pending : due) {
        bool heard = false;
        // The component list is read anew by index at each step, since a receiver may add
        // components and move the storage.
        for (std::size_t i = 0; go && i < go->components().size(); ++i) {
            Component* c = go->components()[i].get();
            if (c->pendingDestroyed()) continue;
            auto* receiver = c->As<AnimationEventReceiver>();
            if (!receiver) continue;
            // Set before the call, so a receiver that throws still counts as having heard the
            // event.
            heard = true;
            try {
                receiver->OnAnimationEvent(*pending.event);
            } catch (const std::exception& e) {
                Log::Error("Animator on '", name(), "': event '", pending.event->functionName, "' failed: ", e.what());
            }
        }
        if (!heard && std::find(unheardEvents_.begin(), unheardEvents_.end(), pending.event->functionName) ==
                          unheardEvents_.end()) {
            unheardEvents_.push_back(pending.event->functionName);
            Log::Warning("Animator on '", name(), "': event '", pending.event->functionName,
                         "' has no receiver on the object");
        }
    }
    due.clear();
    if (events_.empty()) events_.swap(due);  // keep the buffer
}

// ---- Pose -------------------------------------------------------------------------------------

void Animator::Sample(const Playback& p, std::vector<Pose>& out) const {
    // Starting from the rest pose returns bones this clip does not animate to rest, instead of
    // leaving them where another state put them.
    out = rest_;
    const auto& st = controller_->state(p.state);
    if (!st.clip) return;
    // A looping time keeps its fraction, so 2.25 gives 0.25 and, playing backwards, -0.25 gives
    // 0.75. Without looping the pose holds at the start or end. The result times the clip's length
    // is the key time in seconds.
    const double t = st.loop ? p.time - std::floor(p.time) : std::clamp(p.time, 0.0, 1.0);
    const float clipTime = static_cast<float>(t) * st.clip->length();
    const auto& curves = st.clip->curves();
    for (std::size_t k = 0; k < curves.size() && k < st.curveBindings.size(); ++k) {
        // curveBindings gives the bone index for each curve of the clip, in the clip's curve
        // order; a negative entry is skipped.
        const int b = st.curveBindings[k];
        if (b < 0 || b >= static_cast<int>(out.size())) continue;
        const auto& curve = curves[k];
        if (!curve.rotation.empty()) out[static_cast<std::size_t>(b)].rotation = curve.SampleRotation(clipTime);
        if (!curve.position.empty()) out[static_cast<std::size_t>(b)].position = curve.SamplePosition(clipTime);
    }
}

void Animator::WritePose() {
    // The size test fails after a rebind has cleared the frozen pose, and the fade then starts
    // from the current state's own pose.
    if (fadeFromFrozen_ && frozen_.size() == rest_.size())
        shown_ = frozen_;
    else
        Sample(current_, shown_);
    if (fading_) {
        Sample(next_, scratch_);
        const float w = fadeDuration_ > 0 ? std::clamp(fadeElapsed_ / fadeDuration_, 0.f, 1.f) : 1.f;
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            // The blend goes back into shown_, which is also what StartFade freezes if this fade
            // is interrupted.
            shown_[i].position = glm::mix(shown_[i].position, scratch_[i].position, w);
            shown_[i].rotation = BlendRotation(shown_[i].rotation, scratch_[i].rotation, w);
        }
    }
    // Parents first, each bone marked once: a bone's mark reaches its whole subtree, so its children's
    // marks that follow stop at once.
    const auto& bindings = controller_->bindings();
    for (const std::size_t i : writeOrder_) {
        if (i >= bindings.size()) continue;
        Transform* t = bones_[i].get();
        if (!t) continue;
        // Channels the bindings do not name are left alone, so a bone with only rotation curves
        // keeps a position set by other code.
        if (bindings[i].position && bindings[i].rotation)
            t->SetLocalPositionAndRotation(shown_[i].position, shown_[i].rotation);
        else if (bindings[i].position)
            t->SetLocalPosition(shown_[i].position);
        else if (bindings[i].rotation)
            t->SetLocalRotation(shown_[i].rotation);
    }
}

// ---- Update -----------------------------------------------------------------------------------

void Animator::Update(float deltaTime) {
    if (!controller_) return;
    const auto keep = controller_;  // callbacks may swap the controller
    Ready();
    // Entering the pending state may have replaced the controller, and the rest of this update
    // would then mix two controllers.
    if (current_.state < 0 || controller_ != keep) return;
    const std::uint64_t serial = serial_;
    const double dt = static_cast<double>(deltaTime) * speed_;
    // An earlier update that returned before delivery may have left events here.
    events_.clear();

    const bool wasFading = fading_;
    const double from = current_.time;
    current_.time += dt * Rate(current_.state);
    if (fading_) {
        const double nextFrom = next_.time;
        next_.time += dt * Rate(next_.state);
        // During a fade the state coming in fires its events and the one going out does not.
        CollectEvents(next_.state, nextFrom, next_.time);
        // The fade runs on the animator's speed: at speed 2, a fade of 0.4 s takes 0.2 s. Backward
        // play does not rewind it.
        fadeElapsed_ += static_cast<float>(std::max(dt, 0.0));
        if (fadeElapsed_ >= fadeDuration_) FinishFade();
    } else {
        CollectEvents(current_.state, from, current_.time);
    }
    // No transition is tested in an update that began in a fade, even if the fade ended in it,
    // because from would still be the time of the state just left.
    if (!wasFading && serial_ == serial) TakeTransitions(from, current_.time);

    if (controller_ != keep) return;
    const Playback playing = fading_ ? next_ : current_;
    if (playing.state >= 0) {
        const AnimatorStateInfo info = Info(playing);
        CallBehaviours(controller_->state(playing.state).behaviourIndices,
                       [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, 0); });
    }
    if (controller_ != keep) return;
    DeliverEvents();
    if (controller_ != keep || !controller_) return;
    // A callback may have changed the controller's bindings, and bones_ would no longer match
    // them. The pose waits for the next update, where Ready binds again.
    if (boundGeneration_ != controller_->generation()) return;
    // Tested last, so culling saves the sampling and writing while times, callbacks and events
    // have already gone on.
    if (cullingMode == AnimatorCullingMode::CullUpdateTransforms && !Seen()) return;
    WritePose();
}

// Answers with the first active renderer in the list, even if that one is not visible. If none is
// active, the list is rebuilt once and tried again; with still none, the animator counts as
// unseen.
bool Animator::Seen() {
    // One renderer stands for the model: asking each part would have every part tested each frame.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& r : renderers_)
            if (const Renderer* renderer = r.get(); renderer && renderer->isActiveAndEnabled())
                return renderer->isVisible();
        if (pass == 1) break;
        // None of those found shows (a skin built or switched to since): look again.
        renderers_.clear();
        for (Renderer* renderer : GetComponentsInChildren<Renderer>(true)) renderers_.emplace_back(renderer);
    }
    return false;
}

}  // namespace engine
