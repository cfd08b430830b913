/*
 * Measures complete engine frames, drawing included, for three scenes rendered off screen: a bare
 * stage, the stage with primitives and characters, and the stage under a dense interface. Each
 * benchmark hands RunFrames a build function, which runs after the common stage is set up. The
 * graphics device is shared by all runs, while the engine and its scene are made anew each time,
 * so the renderer is attached at the start of a run and detached before its engine goes.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/character/Humanoid.h"
#include "engine/character/HumanoidBuilder.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/mesh/Light.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/render/Gl.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kWidth = 720, kHeight = 1280;

GraphicsDevice* Device() {
    // Created on the first call and kept until the program exits. A failed creation is kept too:
    // later calls return the same null without trying again.
    static std::unique_ptr<GraphicsDevice> device = GraphicsDevice::Create({.width = kWidth, .height = kHeight, .offscreen = true});
    return device.get();
}

// A lit stage: camera looking down at the play area, a sun with shadows, a floor.
void Stage() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // From 14 m up and pitched 35 degrees down, the centre of the view meets the floor 14 / tan 35
    // = 20 m ahead, near z = 2, between the last row of characters and the first row of
    // primitives.
    cam->transform()->SetPosition({0, 14, -18});
    cam->transform()->SetEulerAngles({35, 0, 0});
    cam->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetLocalScale({4, 1, 4});
    floor->AddComponent<MeshFilter>(Primitives::Plane());
    floor->AddComponent<MeshRenderer>(Material::Create("Floor", Color::Hex(0xE8D9B5)));
}

// The mesh name is read before the pointer is moved into the filter; after the move, mesh is null.
// A null parent puts the part at the root of the scene.
MeshRenderer* Part(Transform* parent, std::shared_ptr<Mesh> mesh, const MaterialPtr& m, Vector3 at, Vector3 scale) {
    GameObject* go = GameObject::Create(mesh->name(), parent);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<MeshFilter>(std::move(mesh));
    return go->AddComponent<MeshRenderer>(m);
}

void Primitives200() {
    const std::shared_ptr<Mesh> meshes[] = {Primitives::Cube(), Primitives::Sphere(), Primitives::Capsule(), Primitives::Cylinder()};
    const MaterialPtr mats[] = {Material::Create("Red", Color::Hex(0xE63946)), Material::Create("Teal", Color::Hex(0x2A9D8F)),
                                Material::Create("Gold", Color::Hex(0xF4A261)), Material::Create("Navy", Color::Hex(0x264653))};
    for (int i = 0; i < 200; ++i) {
        // Twenty columns run from x = -15 to 15.4 and ten rows from z = 4 to 18.4, behind the
        // characters as the camera sees them.
        const float x = static_cast<float>(i % 20) * 1.6f - 15.f, z = static_cast<float>(i / 20) * 1.6f + 4.f;
        // The mesh changes with each part and the material with every fourth, so 16 parts go
        // through all pairs: part 5 is a teal sphere.
        Part(nullptr, meshes[i % 4], mats[(i / 4) % 4], {x, 0.5f, z}, {0.8f, 0.8f, 0.8f});
    }
}

// Fifty procedural characters in five rows, each in its own skin, playing their idle clip.
void Characters50() {
    for (int i = 0; i < 50; ++i) {
        HumanoidSpec spec;
        spec.name = "Player";
        spec.skin = i % HumanoidSkins::kPlayerSkinCount;
        spec.ragdoll = false;
        Humanoid* h = HumanoidBuilder::Build(nullptr, spec);
        // Ten columns run from x = -11 to 11.5 and five rows from z = -8 to 0.8, clear of the
        // primitives that start at z = 4.
        h->transform()->SetPosition({static_cast<float>(i % 10) * 2.5f - 11.f, 0, static_cast<float>(i / 10) * 2.2f - 8.f});
        h->transform()->SetEulerAngles({0, 180, 0});
    }
}

void FullScreenUi() {
    Canvas* canvas = Canvas::Create("HUD");
    // Anchors and pivot share the (0, 0) corner, so a position is the plain offset between the
    // element's corner and its parent's. A null parent means the canvas.
    auto element = [canvas](Component* parent, const char* name, Vector2 at, Vector2 size) {
        RectTransform* rt = RectTransform::Create(name, parent ? parent : canvas);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta(size);
        return rt;
    };
    // Covers 1080 by 1920 units, the same 9:16 shape as the 720 by 1280 target.
    element(nullptr, "Backdrop", {0, 0}, {1080, 1920})->gameObject()->AddComponent<Image>()->color = Color::Hex(0x22223B);
    RectTransform* panel = element(nullptr, "Panel", {60, 300}, {960, 1300});
    auto* frame = panel->gameObject()->AddComponent<Image>();
    frame->sprite = "RoundedRect";
    frame->type = Image::Type::Sliced;
    panel->gameObject()->AddComponent<Mask>();
    const char* icons[] = {"Coin", "Heart", "Star", "Lock", "Gear", "Home"};
    for (int i = 0; i < 60; ++i) {
        // Six columns by ten rows fit the 960 by 1300 panel: the last cell ends at 20 + 5 * 155 +
        // 140 = 935 across and 20 + 9 * 128 + 118 = 1290 up, so the mask is at work without
        // cutting a cell away.
        RectTransform* cell = element(panel, "Cell", {20.f + static_cast<float>(i % 6) * 155.f, 20.f + static_cast<float>(i / 6) * 128.f}, {140, 118});
        auto* bg = cell->gameObject()->AddComponent<Image>();
        bg->sprite = "RoundedRect";
        bg->type = Image::Type::Sliced;
        bg->color = Color::Hex(0x4A4E69);
        auto* icon = element(cell, "Icon", {30, 20}, {80, 80})->gameObject()->AddComponent<Image>();
        icon->sprite = icons[i % 6];
        icon->color = Color::Hex(0xF2E9E4);
    }
    for (int i = 0; i < 12; ++i) {
        // Two columns of six rows start above the panel's end at 1600; the last row ends at 1620 +
        // 5 * 48 + 48 = 1908, still on the backdrop.
        auto* label = element(nullptr, "Label", {60.f + static_cast<float>(i % 2) * 500.f, 1620.f + static_cast<float>(i / 2) * 48.f}, {460, 48})
                          ->gameObject()->AddComponent<Text>();
        label->text = i % 2 ? "ROUND 3 LEVEL 12" : "COINS 12500";
        label->fontSize = 40;
    }
    auto* fill = element(nullptr, "Progress", {60, 160}, {960, 60})->gameObject()->AddComponent<Image>();
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->SetFillAmount(0.6f);
}

void RunFrames(benchmark::State& state, const char* name, void (*build)()) {
    Log::SetConsoleMinLevel(LogLevel::Error);
    GraphicsDevice* device = Device();
    if (!device) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    Engine engine;
    Screen::SetSize(kWidth, kHeight);
    // Comes before the scene is loaded, so that the labels have a measurer from their first
    // layout.
    TtfTextMeasurer::Install();
    auto& renderer = engine.Service<RenderSystem>();
    renderer.Attach(device);
    SceneTable::Register(500, "Bench", [build](Scene&) {
        Stage();
        if (build) build();
    });
    SceneManager::LoadScene(500);
    // Five frames outside the timing take the one-time costs of a new scene, such as first
    // uploads.
    for (int i = 0; i < 5; ++i) engine.Frame(1.0 / 60.0);
    // To look at what is measured: FIFTEEN_BENCH_SHOTS=dir writes one frame of each scene there.
    if (const char* dir = std::getenv("FIFTEEN_BENCH_SHOTS")) renderer.SaveScreenshot(std::string(dir) + "/" + name + ".png");
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
        // Waits until the GPU has finished, so that a frame's time includes its drawing and not
        // just the queueing of commands.
        glFinish();
    }
    state.counters["draws"] = renderer.stats().drawCalls + renderer.uiDrawCalls();
    state.counters["shadow_draws"] = renderer.stats().shadowDrawCalls;
    renderer.Detach();
    SceneTable::Clear();
    // The measurer is static state of Text and would outlast this engine; the next run installs
    // its own.
    Text::SetMeasurer(nullptr);
}

}  // namespace

// A lambda without captures converts to the plain function pointer RunFrames takes; this empty one
// leaves only the stage.
static void BM_EmptyScene(benchmark::State& state) { RunFrames(state, "empty", [] {}); }
static void BM_Primitives200Characters50(benchmark::State& state) {
    RunFrames(state, "primitives_characters", [] {
        Primitives200();
        Characters50();
    });
}
static void BM_FullScreenUi(benchmark::State& state) { RunFrames(state, "ui", FullScreenUi); }

BENCHMARK(BM_EmptyScene)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Primitives200Characters50)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FullScreenUi)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
