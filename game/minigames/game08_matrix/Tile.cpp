/*
 * Switches a tile between its looks by showing and hiding child objects. Init chooses the symbol,
 * StartAnim blinks the glass until Active ends that and shrinks the tile away, Show grows it back,
 * and Break leaves the broken glass.
 */
#include "game/minigames/game08_matrix/Tile.h"

#include "engine/mesh/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/utils/SetShown.h"

namespace Game8 {

void Tile::HideAllShape() {
    for (auto& [shape, symbol] : _shapeMapper) SetShown(symbol, false);
}

void Tile::Init(TypeShape shape, bool isTrue) {
    _isTrue = isTrue;
    HideAllShape();
    auto it = _shapeMapper.find(shape);
    engine::GameObject* symbol = it == _shapeMapper.end() ? nullptr : it->second.get();
    // A shape without a symbol leaves the tile blank, but _isTrue is already stored and still
    // decides the landing.
    if (!symbol) return;
    symbol->SetActive(true);
    if (!isTrue) return;
    for (engine::MeshRenderer* renderer : symbol->GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->material()->SetColor("_BaseColor", engine::Color(0, 1, 0, 1));
}

void Tile::StartAnim(int index) {
    StartCoroutine(IE_Anim(index));
}

engine::Routine Tile::IE_Anim(int index) {
    bool pink = index % 2 == 0;
    // Index 0 shows pink, green, pink at 0.5 s steps and index 1 the reverse. The flag is tested
    // before the colours are touched, so nothing reappears after Active.
    while (!_isActive) {
        SetShown(_glassPink, pink);
        SetShown(_glassGreen, !pink);
        pink = !pink;
        co_await engine::Wait::Seconds(kBlinkSeconds);
    }
}

void Tile::Active() {
    _isActive = true;
    SetShown(_glassPink, false);
    SetShown(_glassGreen, false);
    SetShown(_glassMain, true);
    engine::Tween::Kill(transform());
    engine::Tween::Scale(transform(), 0.f, kScaleSeconds);
}

void Tile::Show() {
    // Stops a shrink still running from Active, which would pull against the growth.
    engine::Tween::Kill(transform());
    transform()->SetLocalScale({0, 0, 0});
    engine::Tween::Scale(transform(), _originalScale, kScaleSeconds);
}

void Tile::Break() {
    HideAllShape();
    SetShown(_glassPink, false);
    SetShown(_glassGreen, false);
    SetShown(_glassBreak, true);
    SetShown(_glassMain, false);
}

}  // namespace Game8
