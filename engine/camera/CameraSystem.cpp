/*
 * Keeps the lists that cameras, virtual cameras and brains join and leave, and answers queries
 * with the entries that are still alive, active and enabled. On late update it runs the live
 * brains, which call back for the virtual cameras and the highest priority. Dead references are
 * swept out whenever an item is added to or removed from their list.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>
#include <exception>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

template <class T>
void Add(std::vector<Ref<T>>& list, T* item) {
    // Erasing first keeps an item in the list once and moves a repeated registration to the end.
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
    list.emplace_back(item);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

// The result is a separate list, so registering or unregistering while it is walked does not
// disturb the loop.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& r : list)
        if (T* t = r.get(); t && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

}  // namespace

void CameraSystem::Register(Camera* camera) { Add(cameras_, camera); }
void CameraSystem::Unregister(Camera* camera) { Remove(cameras_, camera); }
void CameraSystem::Register(CameraBrain* brain) { Add(brains_, brain); }
void CameraSystem::Unregister(CameraBrain* brain) { Remove(brains_, brain); }

void CameraSystem::Register(VirtualCamera* vcam) {
    // Counts up from 1; the larger number wins a tie in HighestPriority.
    vcam->activation_ = ++activations_;
    Add(vcams_, vcam);
}

void CameraSystem::Unregister(VirtualCamera* vcam) { Remove(vcams_, vcam); }

std::vector<Camera*> CameraSystem::cameras() const {
    auto out = Live(cameras_);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* CameraSystem::mainCamera() const {
    const auto all = cameras();
    for (Camera* c : all)
        if (c->CompareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

std::vector<VirtualCamera*> CameraSystem::virtualCameras() const { return Live(vcams_); }

VirtualCamera* CameraSystem::HighestPriority() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Live(vcams_))
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activation_ > best->activation_))
            best = v;
    return best;
}

void CameraSystem::OnLateUpdate() {
    for (CameraBrain* brain : Live(brains_)) {
        // A standard exception from one brain is logged here, so the remaining brains still get
        // their update.
        try {
            brain->ManualUpdate(brain->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
        } catch (const std::exception& e) {
            Log::Error("CameraBrain on ", brain->name(), ": ", e.what());
        }
    }
}

}  // namespace engine
