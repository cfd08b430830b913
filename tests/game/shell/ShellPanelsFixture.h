#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/panels/PanelSetting.h"
#include "game/shell/panels/PanelSettingBuilder.h"
#include "game/shell/panels/PanelStart.h"
#include "game/shell/panels/PanelStartBuilder.h"
#include "tests/game/core/SoundManagerFixture.h"

namespace fifteen::testing {

// A level scene as the level builders make it: its game master, a test controller, and the start and
// settings panels on a canvas, reached through the whole shell (loading scene first).
class ShellPanelsFixture : public SoundManagerFixture {
protected:
    static constexpr int kLevel = 2;

    void TearDown() override {
        PanelSetting::OnShowHide.Clear();
        SoundManagerFixture::TearDown();
    }

    // withShop: a plain panel stands in for the scene's shop.
    void BootLevel(bool withShop = true) {
        engine::SceneTable::Register(kLevel, "Level2", [this, withShop](engine::Scene& s) {
            CreateGameMaster(s, true);
            engine::GameObject::Create("Game", s)->AddComponent<TestControl>();
            auto* canvas = engine::Canvas::Create("Canvas");
            PanelBase* shopPanel = nullptr;
            if (withShop) {
                auto* shopRect = engine::RectTransform::Create("PanelShop", canvas);
                shopRect->Stretch();
                shopPanel = shopRect->gameObject()->AddComponent<PanelBase>();
                shopRect->gameObject()->SetActive(false);
                shop = shopPanel;
            }
            setting = BuildPanelSetting();
            start = BuildPanelStart(canvas, "LEVEL 1", "RED LIGHT, GREEN LIGHT", shopPanel, setting.panel);
        });
        BootInto({kLevel});
        Step();
        audio().ClearJournal();
    }

    // Taps the middle of a UI element.
    void TapOn(const engine::Component* element) {
        engine::Canvas::ForceUpdateCanvases();
        Tap(element->transform()->gameObject()->GetComponent<engine::RectTransform>()->screenPosition());
    }

    PanelStartParts start;
    PanelSettingParts setting;
    PanelBase* shop = nullptr;
};

}  // namespace fifteen::testing
