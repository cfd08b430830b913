#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Renderer;
class Transform;

enum class AnimatorCullingMode {
    AlwaysAnimate,
    // While no renderer below the animator is seen by a camera, time, transitions and events go on
    // but no pose is worked out or written; the frame one is seen again, the pose is written. With no
    // renderer showing below it, an animator is not seen.
    CullUpdateTransforms,
};

// Plays a controller's states on the transforms below its object. The animation service advances
// every enabled animator once per frame, after Update and its routines; a disabled animator keeps
// its pose, its state and that state's time.
//
// Calls made while the object is inactive are ignored (logged once per inactive stretch); parameter
// values already set are kept.
class Animator : public Component {
public:
    static constexpr int StringToHash(std::string_view name) { return HashName(name); }
    // The start time meaning "keep playing if already playing, else from the start".
    static constexpr float kDefaultTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    // Resets the parameters to their defaults and the playback to the default state.
    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

    bool HasParameter(std::string_view name) const { return HasParameter(HashName(name)); }
    bool HasParameter(int id) const;
    bool HasState(std::string_view name) const { return HasState(HashName(name)); }
    bool HasState(int id) const;

    void SetFloat(std::string_view name, float value) { SetFloat(HashName(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(HashName(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(HashName(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    // A trigger stays set until a transition that tests it is taken; Play does not clear it.
    void SetTrigger(std::string_view name) { SetTrigger(HashName(name), name); }
    void SetTrigger(int id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(HashName(name), name); }
    void ResetTrigger(int id) { ResetTrigger(id, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(HashName(name)); }
    float GetFloat(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(HashName(name)); }
    int GetInteger(int id) const;
    // Also reads triggers.
    bool GetBool(std::string_view name) const { return GetBool(HashName(name)); }
    bool GetBool(int id) const;

    // Switches to the state at once. Without a start time, a state that is already current or being
    // faded into goes on as it is; with one, it restarts there. Only layer 0 exists (-1 means it too).
    void Play(std::string_view state, int layer = -1, float normalizedTime = kDefaultTime) {
        Play(HashName(state), layer, normalizedTime, state);
    }
    void Play(int stateId, int layer = -1, float normalizedTime = kDefaultTime) {
        Play(stateId, layer, normalizedTime, {});
    }
    // Fades from what is on screen to the state over durationSeconds; the same no-restart rule as Play.
    void CrossFade(std::string_view state, float durationSeconds, int layer = -1,
                   float normalizedTime = kDefaultTime) {
        CrossFade(HashName(state), durationSeconds, layer, normalizedTime, state);
    }
    void CrossFade(int stateId, float durationSeconds, int layer = -1, float normalizedTime = kDefaultTime) {
        CrossFade(stateId, durationSeconds, layer, normalizedTime, {});
    }

    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

    // Playback rate of the whole animator; 0 freezes it where it is.
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // The state being faded into; an empty info (hash 0) when there is no transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    // This animator's copy of a behaviour of its controller.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // Advances deltaTime seconds (times speed), takes a transition if one is due, fires the clip
    // events passed, then writes the pose. The animation service calls it; tests and tools may too.
    void Update(float deltaTime);
    // Finds the animated transforms again and takes their present pose as the rest pose.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    struct Playback {
        int state = -1;
        double time = 0;  // normalised, counting passes
    };
    struct Pose {
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
    };
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct PendingEvent {
        double time;
        const AnimationEvent* event;
        int state;
    };

    void SetFloat(int id, float value, std::string_view name);
    void SetInteger(int id, int value, std::string_view name);
    void SetBool(int id, bool value, std::string_view name);
    void SetTrigger(int id, std::string_view name);
    void ResetTrigger(int id, std::string_view name);
    void Play(int id, int layer, float normalizedTime, std::string_view name);
    void CrossFade(int id, float duration, int layer, float normalizedTime, std::string_view name);

    bool Accepting(const char* call, std::string_view name);
    bool ValidLayer(const char* call, int layer) const;
    ParameterValue* Parameter(int id, AnimatorParameterType type, const char* call, std::string_view name);
    const ParameterValue* FindParameter(int id) const;
    int ResolveState(int id, const char* call, std::string_view name) const;
    void Ready();
    void Bind(bool keepRest);

    double Rate(int state) const;
    AnimatorStateInfo Info(const Playback& p) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, double from, double to) const;
    void TakeTransitions(double from, double to);
    void ConsumeTriggers(const AnimatorTransition& t);
    void SwitchTo(int state, double time);
    void StartFade(int state, float duration, double time);
    void FinishFade();
    // Each returns false when a callback changed the playback, so the caller must stop.
    bool EnterState(const Playback& p);
    bool ExitState(const Playback& p);
    template <class F>
    bool CallBehaviours(const std::vector<int>& indices, F&& call);
    void CollectEvents(int state, double from, double to);
    void DeliverEvents();
    void Sample(const Playback& p, std::vector<Pose>& out) const;
    void WritePose();
    // For CullUpdateTransforms: whether a renderer below is seen by a camera.
    bool Seen();

    std::shared_ptr<AnimatorController> controller_;
    std::uint64_t boundGeneration_ = 0;
    std::vector<ParameterValue> parameters_;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours_;
    std::vector<Ref<Transform>> bones_;
    std::vector<std::size_t> writeOrder_;  // indices of bones_, parents before children
    std::vector<Ref<Renderer>> renderers_;  // below the animator, for culling; found again when none shows
    std::vector<Pose> rest_;
    std::vector<Pose> shown_;     // the pose written last
    std::vector<Pose> frozen_;    // the pose an interrupted fade started from
    std::vector<Pose> scratch_;
    std::vector<PendingEvent> events_;

    Playback current_;
    Playback next_;
    bool fading_ = false;
    bool fadeFromFrozen_ = false;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    bool enterPending_ = false;  // the default state is current but not entered yet
    int activeMachine_ = -1;
    float speed_ = 1;
    bool inactiveNoted_ = false;
    std::vector<std::string> unheardEvents_;  // events already reported as having no receiver
    std::uint64_t serial_ = 0;                // bumped by every change of playback; callbacks check it
    int systemSlot_ = -1;
};

}  // namespace engine
