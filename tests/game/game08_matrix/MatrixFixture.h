#pragma once

#include <string>

#include "game/minigames/game08_matrix/Game8Control.h"
#include "game/minigames/game08_matrix/MatrixSceneBuilder.h"
#include "game/minigames/game08_matrix/UIButtonShape.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace fifteen::testing {

// The glass shapes scene reached through the loading scene, in the lobby, with a stand-in revive
// offer (revive->Accept() pays, Master()->GameOver() declines).
class MatrixFixture : public MiniGameFixture {
protected:
    void Boot() { BootLevel(Game8::RegisterScenes, Game8::kSceneIndex); }
    // The player's way in: a tap on START.
    void BootAndStart() {
        Boot();
        TapButton("BtnStart");
        Step();
    }

    static Game8::Game8Control& Control() { return *Game8::Game8Control::I; }
    static Game8::BoardControl& Board() { return *Game8::BoardControl::I(); }
    static Game8::PlayerControl& Player() { return *Game8::PlayerControl::I; }
    static std::string Clock() { return Control().MyPanelInGame()->_tmpTimeCounter->text; }
    static int Rows() { return static_cast<int>(Board()._lines.size()); }
    static Game8::Line& Row(int i) { return *Board()._lines[static_cast<std::size_t>(i)]; }
    static Game8::TypeShape SafeShape() { return Row(Board()._nextLine)._typeTrueShape; }
    static Game8::TypeShape WrongShape() {
        return static_cast<Game8::TypeShape>((static_cast<int>(SafeShape()) + 1) % Game8::kShapeCount);
    }
    static bool Limp() {
        const auto* movement = Player().character->Movement().get();
        return movement && movement->ragdoll && movement->ragdoll->active();
    }

    bool WaitForJump(double seconds = 5) {
        return RunUntil([] { return Board().IsCanJump(); }, seconds) < seconds;
    }
    static Game8::UIButtonShape* ShapeButton(Game8::TypeShape shape) {
        const std::string name = "BtnShape" + std::to_string(static_cast<int>(shape));
        for (auto* button : engine::Object::FindObjectsOfType<Game8::UIButtonShape>())
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }
    // A press on the shape's button, where the player sees it.
    void Press(Game8::TypeShape shape) {
        Tap(ShapeButton(shape)->_img->GetComponent<engine::RectTransform>()->screenPosition());
    }
    // Waits for the row, presses its safe shape and lets the jump land.
    void JumpSafe() {
        ASSERT_TRUE(WaitForJump());
        Press(SafeShape());
        StepSeconds(Player()._delayJump + Player()._timeJump + 0.05);
    }
};

}  // namespace fifteen::testing
