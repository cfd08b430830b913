#include "engine/mesh/DebugLines.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Per engine, so lines do not leak from one test's engine into the next. After the frame is drawn
// (or would have been), lines whose time is over go.
struct DebugLineStore : EngineSystem {
    int order() const override { return 2000; }
    void OnRender() override {
        const double now = Time::unscaledTimeAsDouble();
        std::erase_if(lines, [now](const DebugLines::Segment& l) { return now >= l.until; });
    }
    std::vector<DebugLines::Segment> lines;
};

}  // namespace

void DebugLines::Line(const Vector3& from, const Vector3& to, const Color& color, float duration) {
    if (Engine* e = Engine::TryGet())
        e->Service<DebugLineStore>().lines.push_back({from, to, color, Time::unscaledTimeAsDouble() + duration});
}

void DebugLines::Ray(const Vector3& from, const Vector3& direction, const Color& color, float duration) {
    Line(from, from + direction, color, duration);
}

const std::vector<DebugLines::Segment>& DebugLines::Current() {
    static const std::vector<Segment> none;
    Engine* e = Engine::TryGet();
    auto* store = e ? e->FindService<DebugLineStore>() : nullptr;
    return store ? store->lines : none;
}

}  // namespace engine
