/*
 * Gathers the object model's headers and defines the two scene-wide searches declared in Object.
 * Their bodies need Scene, SceneManager and GameObject as complete types, so code that calls the
 * searches has to include this header.
 */
#pragma once

// Everything game code needs of the object model, time, routines and events.
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Goes through the scenes and their roots in order and returns the first match, or null. The flag
// includeInactive counts twice: Walk receives it for the objects, and the test here applies it to
// the component's own state. Components already marked for destruction are passed over in either
// case.
template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (Scene* scene : SceneManager::AllScenes())
        for (GameObject* root : scene->GetRootGameObjects()) {
            T* found = nullptr;
            root->Walk([&](const GameObject& g) {
                for (const auto& c : g.components())
                    if (auto* t = c->template As<T>())
                        if (!t->pendingDestroyed() && (includeInactive || t->isActiveAndEnabledOrInert())) {
                            found = t;
                            return false;
                        }
                return true;
            }, includeInactive);
            if (found) return found;
        }
    return nullptr;
}

// Applies the same test as FindObjectOfType, but the callback always returns true, so the walk
// continues past each match. Without a match the vector is empty.
template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Scene* scene : SceneManager::AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            root->Walk([&](const GameObject& g) {
                for (const auto& c : g.components())
                    if (auto* t = c->template As<T>())
                        if (!t->pendingDestroyed() && (includeInactive || t->isActiveAndEnabledOrInert()))
                            out.push_back(t);
                return true;
            }, includeInactive);
    return out;
}

}  // namespace engine
