#include "game/minigames/game03_dalgona/DalgonaSceneBuilder.h"

#include <string>

#include "engine/character/Humanoid.h"
#include "engine/core/Layers.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameMaster.h"
#include "game/core/Tag.h"
#include "game/core/scenes/CoreScenes.h"
#include "game/minigames/game03_dalgona/BoosterMoreTime.h"
#include "game/minigames/game03_dalgona/CameraRigBuilder.h"
#include "game/minigames/game03_dalgona/CandyShapeBuilder.h"
#include "game/minigames/game03_dalgona/DalgonaCaseBuilder.h"
#include "game/minigames/game03_dalgona/DalgonaLayout.h"
#include "game/minigames/game03_dalgona/DalgonaRoomBuilder.h"
#include "game/minigames/game03_dalgona/Game3Control.h"
#include "game/minigames/game03_dalgona/NeedleBuilder.h"
#include "game/minigames/game03_dalgona/PanelInGameBuilder.h"
#include "game/shell/boosters/BoosterButtonBuilder.h"
#include "game/shell/boosters/UIButtonBooster.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/components/BloodEffects.h"
#include "game/shell/nativeads/NativeAdsTemplates.h"
#include "game/shell/panels/LevelCanvasBuilder.h"
#include "game/shell/panels/PanelSettingBuilder.h"
#include "game/shell/panels/PanelStart.h"
#include "game/shell/panels/PanelStartBuilder.h"
#include "game/shell/revive/ReviveOfferBuilder.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/shop/PanelShopBuilder.h"
#include "game/shell/sound/SoundManagerByString.h"
#include "game/shell/ui/ShellUi.h"

namespace Game3 {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using T = DalgonaTuning;
namespace L = DalgonaLayout;

constexpr Color kLids[] = {Color::Hex(0xF0437E), Color::Hex(0x15B8A6), Color::Hex(0xFFC93C),
                           Color::Hex(0x3D8BFD)};

void BuildTins(engine::Transform* table) {
    // This gives 0.9 + 0.22 - 0.05 - 0.05 = 1.02. The tin's body goes 0.12 below its floor, so its
    // bottom rests on the table at 0.9. The last two terms are the wall height worked out in
    // DalgonaCaseBuilder, so a change there must be made here too.
    const float top = T::kTableTop + T::kTinHeight - T::kCandyThickness - 0.05f;  // the tin's floor
    int i = 0;
    for (float z : {T::kTinSpacing, -T::kTinSpacing})
        for (float x : {-T::kTinSpacing, T::kTinSpacing}) {
            // The row at +z comes first and each row runs from -x to +x, so DalgonaCase1 is at
            // (-1.25, 1.25) and DalgonaCase4 at (1.25, -1.25). Positions are local to the table
            // root, which is left at the origin. A tin reaches 1.25 + 0.86 = 2.11 from the middle,
            // inside the table's 2.35.
            DalgonaCaseBuilder::Build("DalgonaCase" + std::to_string(i + 1), table,
                                      {L::kTableMiddle.x + x, top, L::kTableMiddle.z + z}, kLids[i % 4]);
            ++i;
        }
}

void BuildCandies(Game3Control* control, engine::Scene& scene) {
    engine::Transform* root = GameObject::Create("Dalgonas", scene)->transform();
    // Each shape's times and name are paired here with its outline. A shape whose build gives null
    // is left out of the list, and GetDalgona then draws from those that remain.
    const std::pair<T::Shape, std::vector<engine::Vector2>> shapes[] = {
        {T::kCircle, CandyShapeBuilder::Circle()},
        {T::kTriangle, CandyShapeBuilder::Triangle()},
        {T::kStar, CandyShapeBuilder::Star()},
        {T::kHeart, CandyShapeBuilder::Heart()}};
    for (const auto& [shape, outline] : shapes)
        if (Dalgona* candy = CandyShapeBuilder::Build(root, shape, outline))
            control->_allDalgonas.emplace_back(candy);
}

PlayerControl* BuildPlayer(engine::Scene& scene) {
    Plinkar::Character* character =
        Plinkar::CharacterBuilder::Build(GameObject::Create("PlayerRoot", scene)->transform(),
                                         {.name = "Player", .skin = -1, .ragdoll = false});
    GameObject* go = character->gameObject();
    go->SetTag(Tag::Player);
    go->transform()->SetPosition(L::kPlayer);
    auto* player = go->AddComponent<PlayerControl>();
    player->character = character;
    // The mask must come from the same layer that DalgonaCaseBuilder::Build puts on the tins, or a
    // tap would find none of them.
    player->_layerSelect = engine::Layers::Mask(T::kCaseLayer);
    const auto blood = BloodEffects::Attach(go->transform());
    player->_fxBlood = blood.splash;
    player->bloodPS = blood.pool;
    auto* humanoid = go->GetComponent<engine::Humanoid>();
    // The hips follow the animated body, while the root object stands in for them when the
    // character has no humanoid.
    player->body = humanoid ? humanoid->bone(engine::HumanBone::Hips) : go->transform();
    return player;
}

}  // namespace

// The order matters where one part needs another: tins need the table, the container comes from
// the billboard, and the start panel takes the shop and setting panels, so these are built before
// it.
void BuildDalgonaScene(engine::Scene& scene) {
    CreateGameMaster(scene, true);
    DalgonaRoomBuilder::BuildRoom(scene);
    engine::Transform* table = DalgonaRoomBuilder::BuildTable(scene);
    BuildTins(table);
    DalgonaRoomBuilder::BuildContestants(scene);
    // The returned guard is not kept, because it reacts to the player's death through its own
    // subscription.
    DalgonaRoomBuilder::BuildGuard(scene);
    CameraRigBuilder::Build(scene);

    auto* control = GameObject::Create("Game3Control", scene)->AddComponent<Game3Control>();
    NativeAdsBillboard* billboard = DalgonaRoomBuilder::BuildNativeAdsContainer(scene);
    // The control gets the container and not the billboard, so hiding it on a win or loss takes
    // everything inside along.
    control->_nativeAdsContainer = billboard->transform()->parent()->gameObject();
    BuildCandies(control, scene);
    control->_needleControl = NeedleBuilder::Build(scene);
    control->_playerControl = BuildPlayer(scene);

    auto* canvas = BuildLevelCanvas();
    const PanelInGameParts hud = BuildPanelInGame(canvas);
    const PanelSettingParts setting = BuildPanelSetting();
    const PanelShopParts shop = BuildPanelShop();
    const PanelStartParts start =
        BuildPanelStart(canvas, "DALGONA", "CUT THE SHAPE, DON'T CRACK IT", shop.panel, setting.panel);
    UIButtonBooster* offer =
        AddBoosterOffer(BuildBoosterHolder(start.boosterSlot), nullptr, "MORE TIME", kHourglassSprite);
    // The booster sits on the button's own object, so it can be added only once the button exists.
    offer->booster = offer->gameObject()->AddComponent<BoosterMoreTime>();
    control->PanelStart = start.panel;
    // Game3Control::OnInit casts this panel to Game3's own type, so a panel of another kind would
    // leave the level without its clock and signs.
    control->PanelInGame = hud.panel;
    NativeAdsTemplates::MarkLevelPanels(billboard, shop.panel, setting.panel, BuildReviveOffer());
    SoundManagerByString::Create(scene);
}

void RegisterScenes() {
    engine::SceneTable::Register(kSceneIndex, kSceneName, BuildDalgonaScene);
}

}  // namespace Game3
