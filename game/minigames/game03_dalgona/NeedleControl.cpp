/*
 * Moves the needle along the candy's outline while the pointer is held and decides between a
 * finished shape and a crack. Init parks the needle and makes it wait; the first press off the UI
 * activates it and starts the countdown. From then on Update advances it and times the hold, while
 * OnTriggerEnter breaks the pieces it meets. Both do their work only while _isActive is set, so
 * whichever ends the play first shuts out the other.
 */
#include "game/minigames/game03_dalgona/NeedleControl.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameMaster.h"
#include "game/core/Log.h"
#include "game/core/ServiceHooks.h"
#include "game/core/Tag.h"
#include "game/minigames/game03_dalgona/Game3Control.h"
#include "game/minigames/game03_dalgona/PanelInGame.h"
#include "game/shell/sound/Sfx.h"

namespace Game3 {

namespace {

PanelInGame* Panel() {
    Game3Control* control = Game3Control::I.get();
    return control ? control->MyPanelInGame() : nullptr;
}

}  // namespace

void NeedleControl::Awake() {
    I = this;
    if (!_animator) _animator = GetComponentInChildren<engine::Animator>(true);
    if (!_animator) Log::Error("NeedleControl: the needle has no animator; it will not move or shake");
}

void NeedleControl::Start() {
    ServiceHooks::Revive().OnRevive().Add(this, &NeedleControl::OnRevive);
}

void NeedleControl::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &NeedleControl::OnRevive);
    // Clears the shared reference only if it still points here, so a newer needle that took it in
    // Awake keeps it.
    if (I.id() == id()) I.Reset();
}

void NeedleControl::Init(Dalgona* dalgona, const engine::Vector3& casePosition) {
    transform()->SetPosition(casePosition + _offsetPosInit);
    gameObject()->SetActive(true);
    _dalgona = dalgona;
    _countPartOutBreak = 0;
    _isWaitToActive = true;
    _isStable = true;
    if (!dalgona) Log::Error("NeedleControl: no candy to trace");
    // The tutorial's second line says what to do now.
    if (PanelInGame* panel = Panel()) panel->ShowTut();
}

// Puts the needle at _currentPercent, which a loss leaves untouched, so after a revive the cut
// goes on from where it stopped.
void NeedleControl::Active() {
    _isActive = true;
    _isWaitToActive = false;
    PlaceOnSpline();
}

// Reached from Update at the end of the outline or from OnTriggerEnter once enough outer pieces
// are broken.
void NeedleControl::Done() {
    _isActive = false;
    SetAnimSpeed(0.f);
    if (GameMaster* master = GameMaster::I()) master->GameWin();
}

void NeedleControl::Lose() {
    _isActive = false;
    SetAnimSpeed(0.f);
    if (Game3Control* control = Game3Control::I.get()) control->StopCountDown();
}

// Only freezes the needle; unlike Lose it does not call Game3Control to start the loss sequence.
void NeedleControl::BreakDalgona() {
    _isActive = false;
    SetAnimSpeed(0.f);
}

void NeedleControl::DeActive() {
    _isActive = false;
    PlayAnim("Idle");
}

void NeedleControl::OnRevive() {
    // Only a needle that was tracing goes on.
    if (!_dalgona || _isWaitToActive) return;
    Active();
    _isStable = true;
    // The hold that cracked the candy ended while the needle stood still; the next one starts steady.
    _timeHold = 0.f;
}

bool NeedleControl::PointerDown() {
    if (!engine::Input::GetMouseButtonDown(0)) return false;
    _pressOverUi = engine::EventSystem::current().IsPointerOverUI(engine::Input::mousePosition());
    return !_pressOverUi;
}

// A press that began over the UI does not count even after the pointer slides off it, because
// _pressOverUi changes only at the next press.
bool NeedleControl::PointerHeld() const {
    return engine::Input::GetMouseButton(0) && !_pressOverUi;
}

void NeedleControl::Update() {
    // PointerDown must come first in the test: it also records where each press began, and
    // PointerHeld needs that for the later presses too.
    if (PointerDown() && _isWaitToActive) {
        Active();
        Game3Control* control = Game3Control::I.get();
        const Dalgona* dalgona = _dalgona.get();
        if (control && dalgona) control->StartCountDown(dalgona->TotalTime() + control->TimeStartBonus);
    }
    if (!_isActive) return;

    if (!PointerHeld()) {
        // Letting go resets the hold, so short holds in a row keep the needle steady for the whole
        // outline.
        _timeHold = 0.f;
        SetAnimSpeed(0.f);
        _isStable = true;
        if (PanelInGame* panel = Panel()) panel->HideWaring();
        return;
    }

    _timeHold += engine::Time::deltaTime();
    const Dalgona* dalgona = _dalgona.get();
    const float stable = dalgona ? dalgona->StableTime() : 0.f;
    const float unstable = dalgona ? dalgona->UnStableTime() : 0.f;
    const std::int64_t frame = engine::Time::frameCount();
    // With a stable time of 2 s and an unstable time of 1 s, a hold moves normally below 2 s,
    // shakes from 2 s and is unsteady from 3 s. Being unsteady does not lose by itself: the needle
    // keeps moving until it touches an inner piece.
    if (_timeHold >= stable + unstable) {
        _isStable = false;
    } else if (_timeHold >= stable) {
        Sfx::Haptic(platform::HapticPreset::Warning);
        if (PanelInGame* panel = Panel()) panel->ShowWarning();
        PlayAnim("Shake");
        if (frame % 10 == 0) Sfx::Fx(MyLib::CategorySound::Fx_NeedleMove);
    } else {
        PlayAnim("Move");
        if (frame % 20 == 0) Sfx::Fx(MyLib::CategorySound::Fx_NeedleMove);
    }

    SetAnimSpeed(1.f);
    PlaceOnSpline();
    // Advanced after placing, so a step past 1 ends the play without being used as a position. At
    // a speed of 0.1 the whole outline takes 10 s of holding.
    _currentPercent += engine::Time::deltaTime() * _speed;
    if (_currentPercent >= 1.f) Done();
}

void NeedleControl::OnTriggerEnter(engine::Collider& other) {
    if (!_isActive) return;
    engine::GameObject* go = other.gameObject();
    if (go->CompareTag(Tag::Dalgona_Out)) {
        DalgonaPartOut* part = go->GetComponent<DalgonaPartOut>();
        if (!part) return;
        // Switched off before the count goes up, so the same piece is not cut and counted twice.
        part->DisbaleCollider();
        part->Break();
        ++_countPartOutBreak;
        const Dalgona* dalgona = _dalgona.get();
        if (dalgona && dalgona->CheckDone(_countPartOutBreak)) Done();
    } else if (go->CompareTag(Tag::Dalgona_In)) {
        // Inner pieces touched while steady are only remembered; at a crack they all break
        // together with the one just touched.
        if (DalgonaPartIn* part = go->GetComponent<DalgonaPartIn>()) _dalgonaPartInPass.emplace_back(part);
        if (_isStable) return;
        for (const auto& piece : _dalgonaPartInPass)
            if (DalgonaPartIn* p = piece.get()) p->Break();
        Lose();
    }
}

void NeedleControl::PlaceOnSpline() {
    const Dalgona* dalgona = _dalgona.get();
    const engine::SplinePath* spline = dalgona ? dalgona->Spline() : nullptr;
    if (spline && !spline->empty()) transform()->SetPosition(spline->Position(_currentPercent));
}

void NeedleControl::SetAnimSpeed(float speed) {
    if (engine::Animator* animator = _animator.get()) animator->SetSpeed(speed);
}

void NeedleControl::PlayAnim(const char* state) {
    if (engine::Animator* animator = _animator.get()) animator->Play(state);
}

}  // namespace Game3
