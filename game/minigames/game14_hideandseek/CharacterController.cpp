/*
 * Runs a character as hider or seeker, chosen by IsBot. BotAction makes it a seeker: after a
 * countdown its view is enabled, and Update hands hunted characters within the radius to
 * FoundTarget and calls FoundIt on the visible ones. FoundIt cages a hider and turns its collider
 * into a trigger, through which a free hider's touch reaches OnTriggerEnter and Save. IsAction
 * ties the steps together: it marks who is free to act, and a win clears it.
 */
#include "game/minigames/game14_hideandseek/CharacterController.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "game/core/GameMaster.h"
#include "game/core/Tag.h"
#include "game/minigames/game14_hideandseek/GameController.h"
#include "game/shell/characters/CharacterMovement.h"
#include "game/shell/characters/SoldierMovement.h"

namespace Game14 {

bool CharacterController::IsCaged() const {
    const engine::GameObject* cage = _cage.get();
    return cage && cage->activeSelf();
}

void CharacterController::Start() {
    if (GameMaster* master = GameMaster::I()) master->OnGameWin.Add(this, &CharacterController::StopAction);
    if (engine::TextMesh* text = _timeActionTxt.get()) text->gameObject()->SetActive(false);
}

void CharacterController::Update() {
    if (!IsBot) return;
    FindTargetsInViewRadius();
    FindVisibleTargets();
}

void CharacterController::PlayIdle() {
    if (IsBot) {
        if (Plinkar::Soldier* guard = soldier.get())
            if (Plinkar::SoldierMovement* move = guard->Movement().get()) move->KnifeIdleAnim();
        return;
    }
    if (Plinkar::Character* model = character.get())
        if (Plinkar::CharacterMovement* move = model->Movement().get()) move->NormalIdleAnim(1);
}

void CharacterController::PlayRun() {
    if (IsBot) {
        if (Plinkar::Soldier* guard = soldier.get())
            if (Plinkar::SoldierMovement* move = guard->Movement().get()) move->KnifeRunAnim();
        return;
    }
    if (Plinkar::Character* model = character.get())
        if (Plinkar::CharacterMovement* move = model->Movement().get()) move->NormalRunAnim(1);
}

void CharacterController::FoundIt() {
    // A second catch of a caged hider ends here, as does a catch of a shielded one, so callers
    // need not test for either.
    if (!IsAction || HaveShield) return;
    IsAction = false;
    // As a trigger the caged body no longer blocks others, and a touch raises OnTriggerEnter,
    // which the rescue depends on. Save turns it solid again.
    if (engine::Collider* col = _col.get()) col->SetTrigger(true);
    if (engine::GameObject* cage = _cage.get()) cage->SetActive(true);
    PlayIdle();
}

void CharacterController::Save() {
    IsAction = true;
    if (engine::Collider* col = _col.get()) col->SetTrigger(false);
    if (engine::GameObject* cage = _cage.get()) cage->SetActive(false);
}

void CharacterController::OnTriggerEnter(engine::Collider& other) {
    const GameController* control = GameController::I.get();
    if ((control && control->IsEndGame()) || IsBot || !other.gameObject()->CompareTag(Tag::Player)) return;
    const CharacterController* rescuer = other.GetComponent<CharacterController>();
    if (!rescuer || rescuer->IsBot) return;
    // Only a free hider opens a cage: two caged hiders touching free neither.
    if (!rescuer->IsAction || rescuer->IsCaged() || !IsCaged()) return;
    Save();
}

void CharacterController::BotAction() {
    StartCoroutine(IE_BotAction());
}

engine::Routine CharacterController::IE_BotAction() {
    // Set before the count, so Update and the animation choice take the seeker's branch at once,
    // while IsAction stays as it was until the count ends.
    IsBot = true;
    float count = _timeAction;
    engine::TextMesh* text = _timeActionTxt.get();
    if (text) {
        text->gameObject()->SetActive(true);
        text->text = std::to_string(static_cast<int>(count));
    }
    if (engine::GameObject* point = _point.get()) point->SetActive(true);
    const int botLayer = engine::Layers::NameToLayer("Bot");
    // A negative result means no such layer, and the object then keeps the one it has.
    if (botLayer >= 0) gameObject()->SetLayer(botLayer);
    transform()->SetLocalScale(engine::Vector3{_scaleTarget});
    // Each number stays up for kCountStep, 2 seconds, so the default count of 3 shows 3, 2 and 1
    // and ends after 6 seconds. The text is fetched anew after each wait, because it may have been
    // destroyed meanwhile.
    while (count > 0.f) {
        co_await engine::Wait::Seconds(kCountStep);
        count -= 1.f;
        if ((text = _timeActionTxt.get())) text->text = std::to_string(static_cast<int>(count));
    }
    if ((text = _timeActionTxt.get())) text->gameObject()->SetActive(false);
    if (FieldOfView* view = _fieldOfView.get()) view->SetEnabled(true);
    IsAction = true;
    if (GameController* control = GameController::I.get()) control->OnCountTime.Raise();
}

void CharacterController::FindTargetsInViewRadius() {
    // Rebuilt on each call, so a character that was caught or left the radius drops out by itself.
    _charsTarget.clear();
    const FieldOfView* view = _fieldOfView.get();
    if (!view) return;
    for (const engine::Ref<engine::Transform>& ref : view->TargetsInViewRadius()) {
        engine::Transform* target = ref.get();
        if (!target) continue;
        CharacterController* other = target->GetComponent<CharacterController>();
        if (!other || other == this || !other->IsHunted()) continue;
        const bool listed = std::any_of(_charsTarget.begin(), _charsTarget.end(),
                                        [other](const auto& r) { return r.get() == other; });
        // A character reported through several transforms is listed once, but FoundTarget still
        // runs for each of them.
        if (!listed) _charsTarget.emplace_back(other);
        FoundTarget(target);
    }
}

void CharacterController::FindVisibleTargets() {
    const FieldOfView* view = _fieldOfView.get();
    if (!view) return;
    // A copy: a catch may end the play and change the lists' owners.
    const std::vector<engine::Ref<engine::Transform>> visible = view->VisibleTargets();
    for (const engine::Ref<engine::Transform>& ref : visible) {
        engine::Transform* target = ref.get();
        if (!target) continue;
        CharacterController* other = target->GetComponent<CharacterController>();
        // Tests IsAction rather than IsHunted, so a shielded character gets this far and is turned
        // away inside FoundIt.
        if (other && other != this && other->IsAction) other->FoundIt();
    }
}

}  // namespace Game14
