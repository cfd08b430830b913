/*
 * Moves the player by jumps, one at a time, and settles what each landing means. A press enters
 * through JumpToShape, which takes the board's permission to jump, and IE_Jump then plays the arc.
 * A right tile restarts the countdown and shows the next row, a wrong one ends the game, and the
 * win spot wins it. The countdown stands still from take-off until a right landing.
 */
#include "game/minigames/game08_matrix/PlayerControl.h"

#include "engine/tween/Tween.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/minigames/game08_matrix/BoardControl.h"
#include "game/minigames/game08_matrix/Game8Control.h"
#include "game/shell/characters/CharacterMovement.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/sound/Sfx.h"

namespace Game8 {

using MyLib::CategorySound;

namespace {

// Null when the character or its movement is absent, so callers test the result before using it.
Plinkar::CharacterMovement* Movement(const engine::Ref<Plinkar::Character>& character) {
    Plinkar::Character* c = character.get();
    return c ? c->Movement().get() : nullptr;
}

void SetCountDown(bool on) {
    if (Game8Control* control = Game8Control::I.get()) control->SetCountDown(on);
}

}  // namespace

void PlayerControl::Awake() {
    I = this;
}

void PlayerControl::Start() {
    ServiceHooks::Revive().OnRevive().Add(this, &PlayerControl::OnRevive);
    PanelShop::OnShowHide.Add(this, &PlayerControl::ShowHideShopCallback);
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

void PlayerControl::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &PlayerControl::OnRevive);
    PanelShop::OnShowHide.Remove(this, &PlayerControl::ShowHideShopCallback);
    // The reference is cleared only while it still names this object, so a newer instance that has
    // taken it over is left alone.
    if (I.id() == id()) I.Reset();
}

void PlayerControl::ShowHideShopCallback(bool shown) {
    if (shown) return;
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

bool PlayerControl::JumpToShape(TypeShape shape) {
    BoardControl* board = BoardControl::I();
    if (!board || !board->IsCanJump()) return false;
    Tile* tile = board->GetTileJump(shape);
    if (!tile) return false;
    // Permission is withdrawn before the jump starts, so a second press in mid-air gets false.
    // When no tile matches the shape, the method returns earlier and the permission stays.
    board->SetIsCanJump(false);
    JumpTo(tile);
    return true;
}

void PlayerControl::JumpTo(Tile* tile) {
    SetCountDown(false);
    if (auto* movement = Movement(character)) movement->JumpAnim();
    Sfx::Fx(CategorySound::Fx_Jump);
    // The landing point is copied now, while the tile itself is held by reference and looked up
    // again on landing.
    StartCoroutine(IE_Jump(tile->transform()->position(), tile, false));
}

void PlayerControl::JumpToWin() {
    SetCountDown(false);
    Sfx::Fx(CategorySound::Fx_Jump);
    if (auto* movement = Movement(character)) movement->JumpAnim();
    engine::Transform* spot = _posJumpWin.get();
    if (!spot) {
        Log::Error("Game8.PlayerControl: no win spot to jump to");
        return;
    }
    StartCoroutine(IE_Jump(spot->position(), {}, true));
}

// With the default values the landing comes 0.2 s of delay plus 1 s of flight after the call.
engine::Routine PlayerControl::IE_Jump(engine::Vector3 to, engine::Ref<Tile> tile, bool toWin) {
    co_await engine::Wait::Seconds(_delayJump);
    auto jump = engine::Tween::Jump(transform(), to, _heightJump, 1, _timeJump).SetEase(engine::Ease::Linear);
    co_await engine::Wait::Until([jump] { return !jump.IsActive(); });
    if (toWin) {
        Win();
        co_return;
    }
    Tile* landed = tile.get();
    // A tile that no longer exists counts as a wrong one: the player falls, and just the breaking
    // of the glass is skipped.
    if (landed && landed->IsTrue()) {
        if (auto* movement = Movement(character)) movement->RandomIdleAnim();
        SetCountDown(true);
        Sfx::Haptic(platform::HapticPreset::LightImpact);
        if (BoardControl* board = BoardControl::I()) board->ShowNextLine(0.f);
        co_return;
    }
    Fall();
    if (landed) landed->Break();
    Sfx::Fx(CategorySound::Fx_GlassBreak);
    if (GameMaster* master = GameMaster::I()) master->GameOver();
}

void PlayerControl::Win() {
    if (auto* movement = Movement(character)) movement->RandomWinAnim();
    engine::Tween::Rotate(transform(), engine::Vector3{0, 180, 0}, 0.25f);
    if (GameMaster* master = GameMaster::I()) master->GameWin();
}

void PlayerControl::Fall() {
    Sfx::Fx(CategorySound::Fx_Scream);
    Sfx::Haptic(platform::HapticPreset::Warning);
    if (auto* movement = Movement(character)) {
        movement->Die();
        // The negative factor turns the up direction round, so the body is pushed down.
        movement->AddForce(transform()->up() * -kFallForce);
    }
}

void PlayerControl::OnRevive() {
    // A jump tween still running would overwrite the position set below.
    engine::Tween::Kill(transform());
    if (auto* movement = Movement(character)) movement->Live();
    BoardControl* board = BoardControl::I();
    Tile* tile = board ? board->GetTrueTileNextLine() : nullptr;
    if (tile) {
        transform()->SetPosition(tile->transform()->position());
        return;
    }
    // No right tile ahead means the rows are done, so the revived player goes to the win spot, if
    // there is one, and wins at once.
    if (engine::Transform* spot = _posJumpWin.get()) transform()->SetPosition(spot->position());
    Win();
}

}  // namespace Game8
