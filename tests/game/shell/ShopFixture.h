#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/services/AdsManager.h"
#include "game/services/Bootstrapper3rd.h"
#include "game/services/ServiceSettings.h"
#include "game/shell/characters/CharacterBuilder.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/shop/PanelShopBuilder.h"
#include "platform/Dispatcher.h"
#include "platform/Scenario.h"
#include "platform/Secrets.h"
#include "tests/game/core/SoundManagerFixture.h"
#include "tests/game/shell/StandInServices.h"

namespace fifteen::testing {

// Stands in for a mini-game's player: dressed in the equipped skin at its first frame and again
// whenever the shop closes.
class ShopListeningPlayer : public engine::Behaviour {
public:
    engine::Ref<Plinkar::Character> character;
    void Start() override { Dress(); }
    void OnEnable() override { PanelShop::OnShowHide.Add(this, &ShopListeningPlayer::ShowHideShopCallback); }
    void OnDisable() override { PanelShop::OnShowHide.Remove(this, &ShopListeningPlayer::ShowHideShopCallback); }
    void ShowHideShopCallback(bool show) {
        if (!show) Dress();
    }
    void Dress() {
        if (auto* c = character.get()) c->LoadItem();
    }
};

// A level scene with the shop and a listening player, reached through the loading scene, on the real
// ad facade with the stand-ins scripted per test. Frames are followed by a device pump, as the frame
// driver does, so full-screen ads pause the app around them.
class ShopFixture : public SoundManagerFixture {
protected:
    static constexpr int kLevel = 2;

    void SetUp() override {
        SoundManagerFixture::SetUp();
        platform::Secrets::Clear();
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        PanelShop::OnShowHide.Clear();
        SoundManagerFixture::TearDown();
        platform::Secrets::Clear();
    }

    static ServiceSettings Settings() { return StandInServiceSettings(); }

    static engine::SceneBuilder Level(PanelShopParts* shop) {
        return [shop](engine::Scene& s) {
            CreateGameMaster(s, true);
            engine::GameObject::Create("Game", s)->AddComponent<TestControl>();
            *shop = BuildPanelShop();
            auto* player = Plinkar::CharacterBuilder::Build(nullptr, {.name = "Player"});
            player->gameObject()->AddComponent<ShopListeningPlayer>()->character = player;
        };
    }

    // The services, then the level with `coins` and the saved skins given; the shop closed.
    void Boot(std::int64_t coins = 0, std::vector<int> unlocked = {}, int equipped = 0) {
        engine::SceneTable::Register(kLevel, "Level2", Level(&shop));
        Bootstrapper3rd::Execute(Settings());
        BootInto({kLevel});
        Data().Coin = coins;
        Data().skinUnlockList = std::move(unlocked);
        Data().skinEquippedIndex = equipped;
        DataManager::I()->SaveData();
        Run(2);
        analytics->events.clear();
        calls->calls.clear();
        audio().ClearJournal();
    }

    void Open() {
        Panel().ActiveMe();
        Run(0.5);
    }

    void Run(double seconds) {
        const int frames = static_cast<int>(seconds / frameDt + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine().Frame(frameDt);
            platform::Pump();
        }
    }
    void TapOn(const engine::Component* element) {
        engine::Canvas::ForceUpdateCanvases();
        Tap(element->gameObject()->GetComponent<engine::RectTransform>()->screenPosition());
        platform::Pump();
    }
    // The cell of a skin in its tab.
    UIItemPlayerSkin* Cell(int id) {
        for (UIShopTab* tab : shop.tabs)
            for (const auto& item : tab->AllItems())
                if (item && item->SkinDefine() && item->SkinDefine()->ID == id) return item.get();
        return nullptr;
    }
    // Taps a cell, switching to its tab first when needed and scrolling it into view.
    void Pick(int id) {
        const CategorySkin category = id < 13 ? CategorySkin::Normal : CategorySkin::Epic;
        if (Panel().TabSelecting()->category != category) TapOn(shop.tabButtons[static_cast<std::size_t>(category)]);
        UIItemPlayerSkin* cell = Cell(id);
        ASSERT_NE(cell, nullptr);
        engine::Canvas::ForceUpdateCanvases();
        // Rows below the view: bring the cell's row to the top.
        if (id % 13 >= 8) Panel()._scrollView->SetVerticalNormalizedPosition(0);
        TapOn(cell);
    }

    PanelShop& Panel() { return *shop.panel; }
    std::string ButtonText() { return Panel()._tmpBtnBuyEquip->text; }
    bool ButtonBlue() { return dynamic_cast<engine::Image*>(shop.buyEquipButton->target())->sprite == Panel()._sprEquipBlue; }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::Image>& image) { return image && image->gameObject()->activeInHierarchy(); }
    platform::Scenario& scenario() { return platform::Scenario::Current(); }
    Plinkar::Character* Player() { return engine::Object::FindObjectOfType<ShopListeningPlayer>()->character.get(); }
    static int ShownModel(const Plinkar::Character& c) {
        auto* m = c.Skin()->CurrentModel();
        return m && m->gameObject()->activeSelf() ? static_cast<int>(c.Skin()->skinType) : -1;
    }

    PanelShopParts shop;
};

}  // namespace fifteen::testing
