/*
 * Keeps a coin label in step with the game master's balance. Start shows the balance at once; from
 * then on OnChangeCoin, listened to only while the component is enabled, leads through UpdateText
 * to a counting tween and an icon pulse. _oldCoin links one change to the next as the start of the
 * following count.
 */
#include "game/shell/result/UICoinBoard.h"

#include <string>

#include "engine/tween/Tween.h"
#include "game/core/EventManager.h"
#include "game/core/GameMaster.h"

namespace {

std::int64_t Coins() {
    const GameMaster* master = GameMaster::I();
    return master ? master->COIN() : 0;
}

}  // namespace

void UICoinBoard::Start() {
    if (engine::Transform* icon = _coinObject.get()) _iconRest = icon->localScale();
    UpdateText(false);
}

void UICoinBoard::OnEnable() {
    EventManager::OnChangeCoin.Add(this, &UICoinBoard::OnUpdateCoin);
}

void UICoinBoard::OnDisable() {
    EventManager::OnChangeCoin.Remove(this, &UICoinBoard::OnUpdateCoin);
}

// The count's callback captures `this`, so it must not outlive the component.
void UICoinBoard::OnDestroy() {
    engine::Tween::Kill(this);
}

void UICoinBoard::OnUpdateCoin() {
    UpdateText(true);
}

void UICoinBoard::Show(std::int64_t coin) {
    if (engine::Text* text = _tmp.get()) text->text = std::to_string(coin);
}

void UICoinBoard::UpdateText(bool isAnim) {
    const std::int64_t coin = Coins();
    _count.Kill();
    if (!isAnim) {
        Show(coin);
        _oldCoin = coin;
        return;
    }
    // A pulse starts from rest, so quick changes do not leave the icon grown.
    if (engine::Transform* icon = _coinObject.get()) {
        _pulse.Kill();
        icon->SetLocalScale(_iconRest);
        // Two yoyo loops of 0.15 s: the icon grows and shrinks back within 0.3 s.
        _pulse = engine::Tween::Scale(icon, kPulseScale, kPulseSeconds)
                     .SetLoops(2, engine::LoopType::Yoyo)
                     .SetLink(gameObject());
    }
    _count = engine::Tween::Value<std::int64_t>(this, _oldCoin, coin, kCountSeconds, [this](std::int64_t v) {
                 Show(v);
             }).SetLink(gameObject());
    // Holds the target, not the number on screen: if 0 to 1000 is still counting when the balance
    // becomes 4000, the new count starts at 1000.
    _oldCoin = coin;
}
