/*
 * Builds the three scenery maps of the field and registers them together with the level scene.
 * Each map sets light and fog through Sky, lays the floor through Ground, then mirrors its props
 * by looping over side -1 and 1, with positions derived from FieldLayout. Sky writes global render
 * settings, and the level's own builder resets those, so a map has to be built after the level for
 * its look to last.
 */
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/math/Random.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/mesh/RenderSettings.h"
#include "game/core/scenes/SceneProps.h"
#include "game/minigames/game01_redgreenlight/FieldLayout.h"
#include "game/minigames/game01_redgreenlight/FieldProps.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"

namespace Game1 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Primitives;
using engine::Vector3;
using SceneProps::Prop;
namespace Layout = FieldLayout;

// Props are placed by their centre, so a slab covering the whole field needs this length as its
// scale and kFieldMiddle as its z.
constexpr float kFieldLength = Layout::kGroundEndZ - Layout::kGroundStartZ;
constexpr float kFieldMiddle = (Layout::kGroundEndZ + Layout::kGroundStartZ) * 0.5f;

// The sky and the air of a map: the camera's background, the fog that fades the far end into it.
void Sky(Color sky, Color ambient, float fogStart, float fogEnd) {
    engine::RenderSettings::ambientLight = ambient;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogMode = engine::FogMode::Linear;
    engine::RenderSettings::fogColor = sky;
    engine::RenderSettings::fogStartDistance = fogStart;
    engine::RenderSettings::fogEndDistance = fogEnd;
    // Without a main camera only the background is skipped; light and fog still apply.
    if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = sky;
}

// The ground under the field and around it, with the running track a shade lighter.
engine::Transform* Ground(const char* name, Color around, Color track) {
    GameObject* root = GameObject::Create(name);
    auto slab = Primitives::Cube();
    // The slab is 1 thick and centred at -0.5, so its top lies at y = 0. The track's top is at
    // 0.01, just high enough to keep the two surfaces from flickering through each other. The
    // extra 60 carries the ground 30 units past each end.
    Prop("Ground", root->transform(), slab, around, {0, -0.5f, kFieldMiddle}, {0, 0, 0}, {90, 1, kFieldLength + 60});
    Prop("Track", root->transform(), slab, track, {0, -0.49f, kFieldMiddle}, {0, 0, 0},
         {2 * Layout::kHalfWidth, 1, kFieldLength});
    return root->transform();
}

}  // namespace

const std::vector<std::string>& MapNames() {
    // Built once, so callers may keep the reference. RegisterScenes pairs these names with
    // builders by position: reordering or adding a name means changing it too.
    static const std::vector<std::string> names{"1_RedGreenLight_Courtyard", "1_RedGreenLight_Meadow",
                                                "1_RedGreenLight_Winter"};
    return names;
}

// Sand between tall walls painted as a summer sky.
void BuildCourtyardMap(engine::Scene&) {
    Sky(Color::Hex(0xA8DDF7), Color(0.6f, 0.6f, 0.62f, 1), 70.f, 160.f);
    engine::Transform* root = Ground("Courtyard", Color::Hex(0xD9B787), Color::Hex(0xEACB9C));
    auto slab = Primitives::Cube();
    // A sphere of radius 0.5 is 1 unit across, so each prop's scale is its size in units.
    auto puff = Primitives::Sphere(0.5f, 16, 10);
    const Color wall = Color::Hex(0x8FCBEE);
    const Color cloud = Color::Hex(0xFDFDFD);
    // The inner face of the side walls: they are 1 thick and centred at x + 0.5, which leaves 2
    // units of sand beside the track.
    const float x = Layout::kHalfWidth + 2.f;
    for (float side : {-1.f, 1.f}) {
        Prop("Wall", root, slab, wall, {side * (x + 0.5f), 5.f, kFieldMiddle}, {0, 0, 0}, {1, 10, kFieldLength});
        // Spans x - 0.07 to x + 0.03, so it stands slightly out of the wall and doesn't share its
        // face.
        Prop("Skirting", root, slab, Color::Hex(0x5E9FCB), {side * (x - 0.02f), 0.4f, kFieldMiddle}, {0, 0, 0},
             {0.1f, 0.8f, kFieldLength});
        for (float z = Layout::kGroundStartZ + 8.f; z < Layout::kGroundEndZ; z += 14.f) {
            const float y = 5.f + 2.f * engine::Random::Range(-1.f, 1.f);
            // Each cloud is three overlapping puffs. For w = 4 they sit 1.8 apart along z; the
            // middle one is raised 0.6 and measures 2.2 by 2.4, the outer two 1.6 by 1.8. They are
            // 0.3 thick and centred on the wall's face, so 0.15 stands out.
            const float w = engine::Random::Range(3.f, 5.f);
            // Painted on the wall: what shadow they would cast lies behind them.
            for (int k = 0; k < 3; ++k)
                Prop("Cloud", root, puff, cloud, {side * x, y + (k == 1 ? 0.6f : 0.f), z + (static_cast<float>(k) - 1) * w * 0.45f},
                     {0, 0, 0}, {0.3f, w * (k == 1 ? 0.55f : 0.4f), w * (k == 1 ? 0.6f : 0.45f)})
                    ->GetComponent<engine::MeshRenderer>()
                    ->castShadows = false;
        }
    }
    // The side walls' outer faces are at x + 1, so a width of 2x + 2 closes the corners exactly.
    Prop("BackWall", root, slab, wall, {0, 5.f, Layout::kGroundEndZ}, {0, 0, 0}, {2 * x + 2, 10, 1});
    Prop("FrontWall", root, slab, wall, {0, 5.f, Layout::kGroundStartZ}, {0, 0, 0}, {2 * x + 2, 10, 1});
}

// Grass, a white fence and trees on either side.
void BuildMeadowMap(engine::Scene&) {
    Sky(Color::Hex(0x8FD3FF), Color(0.58f, 0.6f, 0.6f, 1), 60.f, 150.f);
    engine::Transform* root = Ground("Meadow", Color::Hex(0x6DBE4B), Color::Hex(0x8ED16A));
    auto slab = Primitives::Cube();
    auto hill = Primitives::Sphere(0.5f, 24, 12);
    const float x = Layout::kHalfWidth + 1.2f;
    for (float side : {-1.f, 1.f}) {
        Prop("Rail", root, slab, Color::White(), {side * x, 0.9f, kFieldMiddle}, {0, 0, 0}, {0.12f, 0.12f, kFieldLength});
        Prop("Rail", root, slab, Color::White(), {side * x, 0.45f, kFieldMiddle}, {0, 0, 0}, {0.12f, 0.12f, kFieldLength});
        // The inclusive bound lets a post stand on the far end when the length is a multiple of 4.
        for (float z = Layout::kGroundStartZ; z <= Layout::kGroundEndZ; z += 4.f)
            Prop("Post", root, slab, Color::White(), {side * x, 0.6f, z}, {0, 0, 0}, {0.2f, 1.2f, 0.2f});
        // Trees stand 3 to 7 units behind the fence, which is 4.2 to 8.2 from the edge of the
        // track.
        for (float z = Layout::kGroundStartZ + 4.f; z < Layout::kGroundEndZ; z += 9.f) {
            const Color leaves = engine::Random::Range(0, 2) == 0 ? Color::Hex(0x2F8F3A) : Color::Hex(0x4CAF50);
            FieldProps::Tree("Tree", root, {side * (x + engine::Random::Range(3.f, 7.f)), 0, z}, engine::Random::Range(6.f, 9.f),
                             leaves);
        }
        // Centred 6 below ground and 22 tall, so only a cap rising to y = 5 shows. The far hill
        // works the same way and peaks at 7.
        Prop("Hill", root, hill, Color::Hex(0x5AAE44), {side * 40.f, -6.f, 30.f}, {0, 0, 0}, {50, 22, 70});
    }
    Prop("FarHill", root, hill, Color::Hex(0x4FA03C), {0, -10.f, 95.f}, {0, 0, 0}, {140, 34, 40});
}

// Snow and pines under a pink evening sky.
void BuildWinterMap(engine::Scene&) {
    Sky(Color::Hex(0xF4C2A8), Color(0.62f, 0.58f, 0.62f, 1), 55.f, 140.f);
    engine::Transform* root = Ground("Winter", Color::Hex(0xF4F8FB), Color::Hex(0xD9E4EE));
    auto mound = Primitives::Sphere(0.5f, 16, 10);
    const float x = Layout::kHalfWidth + 2.f;
    for (float side : {-1.f, 1.f}) {
        // The shift of up to 1.5 either way on a step of 6 keeps neighbouring pines between 3 and
        // 9 apart along z, so the row looks natural without clumping.
        for (float z = Layout::kGroundStartZ + 2.f; z < Layout::kGroundEndZ; z += 6.f)
            FieldProps::Pine("Pine", root, {side * (x + engine::Random::Range(0.f, 6.f)), 0, z + engine::Random::Range(-1.5f, 1.5f)},
                             engine::Random::Range(6.f, 10.f), Color::Hex(0x2E6B4F));
        // Half of each mound is below ground, leaving a drift about 0.55 high.
        for (float z = Layout::kGroundStartZ + 5.f; z < Layout::kGroundEndZ; z += 11.f)
            Prop("Drift", root, mound, Color::Hex(0xF7FAFD), {side * (x - 0.8f), 0, z}, {0, 0, 0},
                 {2.5f, 1.1f, engine::Random::Range(3.f, 6.f)});
    }
}

// Has to run before the level is built: the level looks each map name up in this table and leaves
// out those it can't find.
void RegisterScenes() {
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildRedGreenLightScene);
    const auto& names = MapNames();
    engine::SceneTable::RegisterNamed(names[0], BuildCourtyardMap);
    engine::SceneTable::RegisterNamed(names[1], BuildMeadowMap);
    engine::SceneTable::RegisterNamed(names[2], BuildWinterMap);
}

}  // namespace Game1
