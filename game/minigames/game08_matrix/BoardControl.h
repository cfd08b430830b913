#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "game/core/Singleton.h"
#include "game/minigames/game08_matrix/Line.h"
#include "game/minigames/game08_matrix/TypeShape.h"

namespace Game8 {

// The rows of glass, revealed one at a time as the player crosses them.
class BoardControl : public Singleton<BoardControl> {
public:
    BoardControl() { m_IsNeedDestroy = true; }

    std::vector<engine::Ref<Line>> _lines;
    int _nextLine = -1;

    bool IsCanJump() const { return _isCanJump; }
    void SetIsCanJump(bool can) { _isCanJump = can; }

    // Never registered when created: the first I() finds it in its scene.
    void Awake() override { CollectLines(); }
    // The rows are the board's children, in order; each row collects its tiles.
    void CollectLines();
    // Subscribes to the revive after the player and the controller have.
    void Start() override;
    void OnDestroy() override;

    void Init();
    void Active();
    void ShowNextLine(float delay);
    void ShowCurrentLine();
    // The tile of that shape in the row to jump to; none past the rows or for a shape it lacks.
    Tile* GetTileJump(TypeShape shape) const;
    // Moves on to the next row and returns its safe tile, or none past the last row.
    Tile* GetTrueTileNextLine();
    void BreakCurrentLine();
    void BreakAll();
    void OnRevive();

    static constexpr float kRevealWait = 0.5f;

private:
    engine::Routine IE_ShowNextLine(float delay);
    Line* LineAt(int index) const;
    void OnMasterGameOver();

    bool _isCanJump = false;
    // From a loss until the revive: no row may allow a jump.
    bool _isLost = false;
};

}  // namespace Game8
