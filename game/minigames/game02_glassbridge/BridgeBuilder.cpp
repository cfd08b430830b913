/*
 * Builds the glass bridge in code: rows of glasses with steel bars, two girders, a marker for the
 * end area, and the shattered glass shown at a break. BuildLevel lays the rows along z through
 * BuildRow, which calls BuildGlass for each lane. Both results are returned inactive: Game2Control
 * switches on the bridge it plays, and EffectBreak::Show switches on a copy of the shards.
 */
#include "game/minigames/game02_glassbridge/BridgeBuilder.h"

#include <algorithm>
#include <string>

#include "engine/math/Random.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Log.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game02_glassbridge/EffectBreak.h"
#include "game/minigames/game02_glassbridge/GameLevel.h"
#include "game/minigames/game02_glassbridge/GlassBridgeTuning.h"
#include "game/minigames/game02_glassbridge/Step.h"

namespace Game2::BridgeBuilder {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using T = GlassBridgeTuning;

constexpr Color kSteel = Color::Hex(0x39415A);
constexpr Color kSteelLight = Color::Hex(0x59627E);
constexpr Color kGlass = Color(0.72f, 0.9f, 1.f, 0.5f);

// Centres the lanes on x = 0: of 3 lanes the middle one is at 0 and the others one kLaneSpacing to
// each side; 2 lanes lie half a spacing to each side.
float LaneX(int lane, int lanes) {
    return (static_cast<float>(lane) - static_cast<float>(lanes - 1) * 0.5f) * T::kLaneSpacing;
}

// A glass: its pivot at the middle of its top face, so that it sits with its top at y = 0.
StepObject* BuildGlass(Transform* row, int lane, int lanes) {
    GameObject* glass = GameObject::Create("Glass" + std::to_string(lane + 1), row);
    glass->transform()->SetLocalPosition({LaneX(lane, lanes), 0, 0});
    glass->SetLayer(kGlassLayer);
    auto* box = glass->AddComponent<engine::BoxCollider>();
    box->SetSize({T::kGlassWidth, T::kGlassThickness, T::kGlassDepth});
    box->SetCenter({0, -T::kGlassThickness * 0.5f, 0});
    GameObject* pane = SceneProps::Prop("Pane", glass->transform(), engine::Primitives::Cube(), kGlass,
                                        {0, -T::kGlassThickness * 0.5f, 0}, {0, 0, 0},
                                        {T::kGlassWidth, T::kGlassThickness, T::kGlassDepth});
    pane->GetComponent<engine::MeshRenderer>()->castShadows = false;
    return glass->AddComponent<StepObject>();
}

Step* BuildRow(Transform* level, int index, int lanes) {
    GameObject* go = GameObject::Create("Step" + std::to_string(index + 1), level);
    go->transform()->SetLocalPosition({0, 0, T::kFirstRowZ + static_cast<float>(index) * T::kRowSpacing});
    auto* row = go->AddComponent<Step>();
    for (int lane = 0; lane < lanes; ++lane)
        row->_stepObjects.emplace_back(BuildGlass(go->transform(), lane, lanes));
    // Steel bars before and after the row, and between its glasses.
    const float half = (static_cast<float>(lanes - 1) * T::kLaneSpacing + T::kGlassWidth) * 0.5f;
    // Each bar lies from 0.01 to 0.17 beyond the edge of the glass, with its top at -0.02, just
    // under the glass top at 0.
    for (float side : {-1.f, 1.f})
        SceneProps::Block("Bar", go->transform(), {0, -0.12f, side * (T::kGlassDepth * 0.5f + 0.09f)},
                          {2 * half + 0.2f, 0.2f, 0.16f}, kSteelLight);
    // Starting at 1 gives one divider between each two neighbours and none for a single lane; the
    // extra 0.34 of depth takes it to the outer edges of both bars.
    for (int gap = 1; gap < lanes; ++gap)
        SceneProps::Block("Divider", go->transform(),
                          {(LaneX(gap - 1, lanes) + LaneX(gap, lanes)) * 0.5f, -0.12f, 0},
                          {0.16f, 0.2f, T::kGlassDepth + 0.34f}, kSteelLight);
    return row;
}

}  // namespace

GameLevel* BuildLevel(const std::string& name, const std::vector<int>& lanes, int totalTime) {
    GameObject* go = GameObject::Create(name);
    auto* level = go->AddComponent<GameLevel>();
    level->_totalTime = totalTime;
    if (lanes.empty()) Log::Error("Game2 BridgeBuilder: the bridge ", name, " has no rows");
    int widest = 0;
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        // A count below 1 is raised to 1 and logged: {2, 0, 3} gives rows of 2, 1 and 3 glasses,
        // so the crossing has no gap.
        const int n = std::max(lanes[i], 1);
        if (lanes[i] < 1)
            Log::Error("Game2 BridgeBuilder: row ", i + 1, " of ", name, " asked for no glass; it has one");
        BuildRow(go->transform(), static_cast<int>(i), n);
        widest = std::max(widest, n);
    }
    // The size is unsigned, so without the floor of 1 an empty bridge would wrap round to a huge
    // row number; it gets the length of a one-row bridge instead.
    const float lastZ =
        T::kFirstRowZ + static_cast<float>(std::max<std::size_t>(lanes.size(), 1) - 1) * T::kRowSpacing;
    // Two long girders carry the rows from the start platform to the end area.
    const float half = (static_cast<float>(widest - 1) * T::kLaneSpacing + T::kGlassWidth) * 0.5f + 0.25f;
    const float from = 1.f, to = lastZ + T::kRowSpacing;
    // The widest row sets the distance: a girder's inner face is 0.08 outside its glasses, and its
    // bars, 0.1 longer on each side, run into it.
    for (float side : {-1.f, 1.f})
        SceneProps::Block("Girder", go->transform(), {side * half, -0.35f, (from + to) * 0.5f},
                          {0.34f, 0.5f, to - from}, kSteel);
    auto* end = GameObject::Create("PosEndArea", go->transform())->transform();
    // Game2Control::OnInit moves the end area to this point, whatever the length of the bridge.
    end->SetLocalPosition({0, 0, lastZ + T::kRowSpacing + T::kEndAreaGap});
    level->_posEndArea = end;
    go->SetActive(false);
    return level;
}

EffectBreak* BuildEffectBreak() {
    GameObject* go = GameObject::Create("EffectBreak");
    auto* effect = go->AddComponent<EffectBreak>();
    auto shard = engine::Primitives::Cube();
    constexpr int kShards = 7;
    for (int i = 0; i < kShards; ++i) {
        // Seven shards stand in a ring, about 51 degrees apart. The float cast matters: integer
        // division would put every one at angle 0.
        const float angle = static_cast<float>(i) / kShards * 6.2832f;
        const Vector3 at{std::cos(angle) * 0.6f, -0.06f, std::sin(angle) * 0.6f};
        // Tilt and size are drawn once for the template, so its copies share them; the variety
        // between breaks comes from the velocities drawn in Show.
        GameObject* piece =
            SceneProps::Prop("Shard", go->transform(), shard, kGlass, at,
                             {engine::Random::Range(-40.f, 40.f), engine::Random::Range(0.f, 360.f), 0},
                             {engine::Random::Range(0.5f, 0.9f), 0.05f, engine::Random::Range(0.4f, 0.8f)});
        piece->SetLayer(kShardLayer);
        piece->GetComponent<engine::MeshRenderer>()->castShadows = false;
        piece->AddComponent<engine::BoxCollider>();
        piece->AddComponent<engine::Rigidbody>()->SetMass(0.2f);
        effect->_meshRenderers.emplace_back(piece->GetComponent<engine::MeshRenderer>());
    }
    go->SetActive(false);
    return effect;
}

}  // namespace Game2::BridgeBuilder
