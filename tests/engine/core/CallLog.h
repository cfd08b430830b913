#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace coretest {

// Calls recorded by the test behaviours, in order.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
inline void Record(const std::string& s) { Calls().push_back(s); }

// Records its lifecycle calls as "<label>.<call>"; the per-frame calls only when asked.
class Recorder : public engine::Behaviour {
public:
    explicit Recorder(std::string l = "r", bool f = false) : label(std::move(l)), frames(f) {}
    std::string label;
    bool frames;

    void Awake() override { Record(label + ".Awake"); }
    void OnEnable() override { Record(label + ".OnEnable"); }
    void Start() override { Record(label + ".Start"); }
    void FixedUpdate() override {
        if (frames) Record(label + ".FixedUpdate");
    }
    void Update() override {
        if (frames) Record(label + ".Update");
    }
    void LateUpdate() override {
        if (frames) Record(label + ".LateUpdate");
    }
    void OnDisable() override { Record(label + ".OnDisable"); }
    void OnDestroy() override { Record(label + ".OnDestroy"); }
};

inline Recorder* AddRecorder(engine::GameObject* go, const std::string& label, bool frames = false) {
    return go->AddComponent<Recorder>(label, frames);
}

// A child object with a recorder, for building trees in one line.
inline engine::GameObject* Node(const std::string& name, engine::GameObject* parent = nullptr, bool frames = false) {
    auto* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    AddRecorder(go, name, frames);
    return go;
}

using Strings = std::vector<std::string>;

}  // namespace coretest
