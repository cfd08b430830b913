#pragma once

#include "engine/core/Core.h"
#include "engine/core/TypeName.h"

// Base of every manager: one registered instance per type, reached through I(). With m_IsNeedDestroy
// clear the first instance survives scene loads and later copies remove themselves; with it set the
// instance ends with its scene and the next scene's instance takes its place.
template <class T>
class Singleton : public engine::Behaviour {
public:
    bool m_IsNeedDestroy = false;

    // The registered instance; when there is none (or it is gone), the first active one in the loaded
    // scenes is registered. Null when no scene has one.
    static T* I() {
        T* instance = m_Instance.get();
        if (!instance) {
            instance = engine::Object::FindObjectOfType<T>();
            m_Instance = instance;
        }
        return instance;
    }

    // Creation step. Deriving managers call it first and stop when it removed them (pendingDestroyed()).
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* registered = m_Instance.get();
        if (registered && registered != self) {
            engine::Object::Destroy(gameObject());
            engine::Log::Warning("Instance of <", engine::TypeName<T>(), "> already exist, so destroy it!");
            return;
        }
        // Also when I() registered this instance before its creation step: a manager meant to last
        // must not be lost at the first scene switch.
        m_Instance = self;
        if (!m_IsNeedDestroy) engine::Object::DontDestroyOnLoad(gameObject());
    }

    // Destruction step.
    void OnDestroy() override {
        if (m_Instance.id() == id()) m_Instance.Reset();
    }

protected:
    static inline engine::Ref<T> m_Instance;
};
