#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/mesh/Frustum.h"

namespace engine {

class Billboard;
class Light;
class Renderer;

// The world's active renderers, lights and billboards, and their preparation for each frame:
// just before drawing (and whether or not anything is drawn) billboards turn to the camera,
// trails take their object's position and every renderer is tested against every camera's view
// for the "became visible" and "became invisible" messages.
// Entries register themselves while enabled, so the lists hold only live components.
class RendererSystem : public EngineSystem {
public:
    static constexpr int kOrder = -50;
    int order() const override { return kOrder; }
    void OnRender() override;

    void Register(Renderer* r);
    void Unregister(Renderer* r);
    void Register(Light* l);
    void Unregister(Light* l);
    void Register(Billboard* b);
    void Unregister(Billboard* b);

    // In the order they were enabled (removal keeps the order).
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    // The light the renderer uses: the first enabled one, or null.
    Light* mainLight() const { return lights_.empty() ? nullptr : lights_.front(); }

    struct View {
        Frustum frustum;
        std::uint32_t cullingMask;
    };
    // The views of the enabled cameras, as the visibility pass sees them.
    static std::vector<View> CameraViews();
    // Marks each renderer that someone can tell about visible when any view with its layer in the
    // mask sees its bounds.
    void UpdateVisibility(const std::vector<View>& views);
    static bool Seen(const Renderer& r, const std::vector<View>& views);

private:
    bool CollectTested();
    void TestCollected(const std::vector<View>& views);

    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<Billboard*> billboards_;
    std::vector<Ref<Renderer>> tested_;
    std::vector<bool> seen_;
};

}  // namespace engine
