/*
 * Handles the player's single choice of a tin and the character's reactions to winning, being shot
 * and being revived. Active opens the choice, Update turns the first tap that hits a tin into a
 * call on that tin, and _isSelectDone then closes it. Death and revival arrive through
 * GamePlayControl's events, and closing the shop reloads the character's items.
 */
#include "game/minigames/game03_dalgona/PlayerControl.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GamePlayControl.h"
#include "game/core/Log.h"
#include "game/minigames/game03_dalgona/DalgonaCase.h"
#include "game/minigames/game03_dalgona/Game3Control.h"
#include "game/shell/shop/PanelShop.h"
#include "game/shell/sound/Sfx.h"

namespace Game3 {

void PlayerControl::Awake() {
    I = this;
    _camera = engine::Camera::main();
}

void PlayerControl::Start() {
    // Held from Start to OnDestroy, unlike the die and revive events, which follow enabling and
    // disabling; a shop closed while this component is disabled still reloads the items.
    PanelShop::OnShowHide.Add(this, &PlayerControl::ShowHideShopCallback);
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

void PlayerControl::OnEnable() {
    GamePlayControl::OnDie.Add(this, &PlayerControl::Die);
    GamePlayControl::OnRevive.Add(this, &PlayerControl::Revive);
}

void PlayerControl::OnDisable() {
    GamePlayControl::OnDie.Remove(this, &PlayerControl::Die);
    GamePlayControl::OnRevive.Remove(this, &PlayerControl::Revive);
}

void PlayerControl::OnDestroy() {
    PanelShop::OnShowHide.Remove(this, &PlayerControl::ShowHideShopCallback);
    if (I.id() == id()) I.Reset();
}

void PlayerControl::Update() {
    if (!_isActive || _isSelectDone || !engine::Input::GetMouseButtonDown(0)) return;
    const engine::Vector2 pointer = engine::Input::mousePosition();
    // A tap on a button is not a tap on a tin.
    if (engine::EventSystem::current().IsPointerOverUI(pointer)) return;
    const engine::Camera* camera = _camera.get();
    // Falls back to the current main camera when the one stored in Awake is missing.
    if (!camera) camera = engine::Camera::main();
    if (!camera) return;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(pointer), kRayLength, _layerSelect);
    // A ray that hits nothing, or something without a DalgonaCase, leaves the choice open for
    // another tap.
    DalgonaCase* tin = hit && hit->gameObject() ? hit->gameObject()->GetComponent<DalgonaCase>() : nullptr;
    if (!tin) return;
    Sfx::Fx(MyLib::CategorySound::Fx_ChooseCase);
    tin->Active();
    _isSelectDone = true;
    if (Game3Control* control = Game3Control::I.get())
        if (PanelInGame* panel = control->MyPanelInGame()) panel->HideTut();
}

void PlayerControl::Active() {
    gameObject()->SetActive(true);
    _isActive = true;
}

void PlayerControl::Win() {
    if (Plinkar::Character* c = character.get())
        if (Plinkar::CharacterMovement* movement = c->Movement().get()) movement->RandomWinAnim();
}

// The shot lands kDieDelay (0.5 s) after the event. The character, effect and pool are looked up
// inside the callback, so it works with what exists at that moment rather than at the call.
void PlayerControl::Die() {
    engine::Engine::Get().scheduler().Invoke(
        this, kDieDelay,
        [this] {
            Sfx::NamedOneOfTwo("hit");
            if (engine::ParticleSystem* fx = _fxBlood.get()) fx->Play();
            Plinkar::Character* c = character.get();
            if (!c) {
                Log::Error("Game3 PlayerControl: no character to shoot");
                return;
            }
            c->Die();
            // The negative factor pushes the body backwards, away from where the player faces,
            // with a force of 100. It follows Die on the character.
            if (Plinkar::CharacterMovement* movement = c->Movement().get())
                movement->AddForce(transform()->forward() * -kPushForce);
            if (BloodPS* pool = bloodPS.get()) pool->Show(body.get(), kBloodPoolDelay);
        },
        true);
}

void PlayerControl::Revive() {
    if (Plinkar::Character* c = character.get()) {
        c->Live();
        c->LoadItem();
    }
}

// Opening the shop changes nothing; the items are reloaded when it closes, so a change made there
// shows on the character.
void PlayerControl::ShowHideShopCallback(bool show) {
    if (show) return;
    if (Plinkar::Character* c = character.get()) c->LoadItem();
}

}  // namespace Game3
