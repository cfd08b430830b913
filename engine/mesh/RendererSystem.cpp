/*
 * Keeps the lists of enabled renderers, lights and billboards and runs the steps that come before
 * drawing. OnRender turns billboards, samples trails and then tests visibility, so the test works
 * with this frame's state. Testing goes through two members reused between frames: CollectTested
 * fills tested_, and TestCollected fills seen_ at matching indices before telling the renderers.
 * The lists hold plain pointers, so components have to unregister before they are destroyed.
 */
#include "engine/mesh/RendererSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/mesh/Billboard.h"
#include "engine/mesh/Light.h"
#include "engine/mesh/Renderer.h"
#include "engine/mesh/TrailRenderer.h"

namespace engine {
namespace {

// Null and repeated registrations are ignored, so one Remove is enough to take an item out.
template <class T>
void Add(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    // Erasing instead of swapping with the last element keeps the order, on which mainLight()
    // depends.
    if (it != list.end()) list.erase(it);
}

}  // namespace

void RendererSystem::Register(Renderer* r) {
    Add(renderers_, r);
}
void RendererSystem::Unregister(Renderer* r) {
    Remove(renderers_, r);
}
void RendererSystem::Register(Light* l) {
    Add(lights_, l);
}
void RendererSystem::Unregister(Light* l) {
    Remove(lights_, l);
}
void RendererSystem::Register(Billboard* b) {
    Add(billboards_, b);
}
void RendererSystem::Unregister(Billboard* b) {
    Remove(billboards_, b);
}

std::vector<RendererSystem::View> RendererSystem::CameraViews() {
    std::vector<View> views;
    // Projection times world-to-camera yields a frustum in world space, the space of
    // Renderer::bounds().
    for (const Camera* cam : Camera::allCameras())
        views.push_back({Frustum::FromClipMatrix(cam->projectionMatrix() * cam->worldToCameraMatrix()),
                         cam->cullingMask});
    return views;
}

bool RendererSystem::Seen(const Renderer& r, const std::vector<View>& views) {
    const std::uint32_t bit = Layers::Mask(r.gameObject()->layer());
    bool any = false;
    // The layer masks are checked first, so bounds are not computed for a renderer that no view
    // includes.
    for (const View& v : views) any = any || (v.cullingMask & bit);
    if (!any) return false;
    const Bounds b = r.bounds();
    for (const View& v : views)
        if ((v.cullingMask & bit) && v.frustum.Intersects(b)) return true;
    return false;
}

bool RendererSystem::CollectTested() {
    // Only renderers whose objects hear the messages, or that were asked about: nobody else can tell.
    tested_.clear();
    for (Renderer* r : renderers_)
        if (r->visibilityAsked_ || r->gameObject()->hearsVisibility()) tested_.emplace_back(r);
    return !tested_.empty();
}

void RendererSystem::TestCollected(const std::vector<View>& views) {
    // Tested first, told after: visibility messages may enable, disable or destroy renderers.
    seen_.assign(tested_.size(), false);
    for (std::size_t i = 0; i < tested_.size(); ++i) seen_[i] = Seen(*tested_[i].get(), views);
    // A message sent earlier in this loop may have destroyed or disabled this renderer, hence the
    // second look through the Ref.
    for (std::size_t i = 0; i < tested_.size(); ++i)
        if (Renderer* r = tested_[i].get(); r && r->isActiveAndEnabled()) r->SetVisible(seen_[i]);
}

void RendererSystem::UpdateVisibility(const std::vector<View>& views) {
    if (CollectTested()) TestCollected(views);
}

void RendererSystem::OnRender() {
    // Iterates over a copy, so a change to billboards_ during Face cannot invalidate the loop.
    for (Billboard* b : std::vector<Billboard*>(billboards_)) b->Face();
    const double now = Time::timeAsDouble();
    // The cast relies on only TrailRenderer objects reporting the Trail kind. All trails get the
    // same time stamp.
    for (Renderer* r : renderers_)
        if (r->kind() == RendererKind::Trail) static_cast<TrailRenderer*>(r)->Sample(now);
    // The camera views are built only when there is something to test.
    if (CollectTested()) TestCollected(CameraViews());
}

}  // namespace engine
