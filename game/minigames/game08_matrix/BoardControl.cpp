/*
 * Walks the play along the rows through _nextLine, the index of the row to jump to next. Active
 * sets it to -1 and reveals the first row; each later ShowNextLine moves it on, reveals that row
 * after a delay and then opens the jump. When the index equals the row count, the jumper is told
 * to JumpToWin instead. A loss closes the jump until a revive.
 */
#include "game/minigames/game08_matrix/BoardControl.h"

#include "game/core/GameMaster.h"
#include "game/core/ServiceHooks.h"
#include "game/minigames/game08_matrix/PlayerControl.h"
#include "game/shell/sound/Sfx.h"

namespace Game8 {

// Clearing first keeps a repeated call from doubling the rows, as both Awake and the scene builder
// call this. Children without a Line take no index.
void BoardControl::CollectLines() {
    _lines.clear();
    for (int i = 0; i < transform()->childCount(); ++i)
        if (Line* line = transform()->GetChild(i)->gameObject()->GetComponent<Line>()) {
            line->CollectTiles();
            _lines.emplace_back(line);
        }
}

void BoardControl::Start() {
    ServiceHooks::Revive().OnRevive().Add(this, &BoardControl::OnRevive);
    if (GameMaster* master = GameMaster::I()) master->OnGameOver.Add(this, &BoardControl::OnMasterGameOver);
}

void BoardControl::OnDestroy() {
    ServiceHooks::Revive().OnRevive().Remove(this, &BoardControl::OnRevive);
    Singleton::OnDestroy();
}

Line* BoardControl::LineAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_lines.size())) return nullptr;
    return _lines[static_cast<std::size_t>(index)].get();
}

void BoardControl::Init() {
    for (std::size_t i = 0; i < _lines.size(); ++i)
        if (Line* line = _lines[i].get()) line->Init(static_cast<int>(i));
}

void BoardControl::Active() {
    for (const auto& held : _lines) {
        Line* line = held.get();
        if (!line) continue;
        for (const auto& tile : line->_tiles)
            if (Tile* t = tile.get()) t->Active();
        // BreakAll passes over a row that lacks this flag.
        line->Active();
    }
    _nextLine = -1;
    ShowNextLine(Tile::kScaleSeconds);
}

void BoardControl::ShowNextLine(float delay) {
    ++_nextLine;
    if (_nextLine == static_cast<int>(_lines.size())) {
        if (PlayerControl* player = PlayerControl::I.get()) player->JumpToWin();
        return;
    }
    StartCoroutine(IE_ShowNextLine(delay));
}

// The index is read after each wait, not passed in, so a change made meanwhile decides which row
// is shown.
engine::Routine BoardControl::IE_ShowNextLine(float delay) {
    co_await engine::Wait::Seconds(delay);
    if (Line* line = LineAt(_nextLine)) line->Show();
    co_await engine::Wait::Seconds(kRevealWait);
    // A loss meanwhile, or the play's end, leaves the jump closed until a revive.
    const GameMaster* master = GameMaster::I();
    if (!_isLost && LineAt(_nextLine) && master && master->TypeStateGame() == TypeStateGame::Playing)
        _isCanJump = true;
}

void BoardControl::ShowCurrentLine() {
    if (Line* line = LineAt(_nextLine)) line->Show();
}

Tile* BoardControl::GetTileJump(TypeShape shape) const {
    Line* line = LineAt(_nextLine);
    return line ? line->GetPos(shape) : nullptr;
}

Tile* BoardControl::GetTrueTileNextLine() {
    ++_nextLine;
    Line* line = LineAt(_nextLine);
    return line ? line->GetTrueTile() : nullptr;
}

// The index names the row ahead, so the row under the jumper is one less: 3 becomes 2 and row 2
// breaks. From 0 it becomes -1, and LineAt then finds nothing to break.
void BoardControl::BreakCurrentLine() {
    --_nextLine;
    if (Line* line = LineAt(_nextLine)) line->BreakAll();
    Sfx::Fx(MyLib::CategorySound::Fx_GlassBreak);
}

void BoardControl::BreakAll() {
    for (const auto& held : _lines)
        if (Line* line = held.get()) line->BreakAll();
    Sfx::Fx(MyLib::CategorySound::Fx_GlassBreak);
    Sfx::Fx(MyLib::CategorySound::Fx_GlassBreak);
}

void BoardControl::OnMasterGameOver() {
    _isLost = true;
    _isCanJump = false;
}

void BoardControl::OnRevive() {
    // Dropped before the reveal, which opens the jump only while this is false.
    _isLost = false;
    ShowCurrentLine();
    ShowNextLine(0.f);
}

}  // namespace Game8
