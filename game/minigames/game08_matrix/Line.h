#pragma once

#include <map>
#include <vector>

#include "engine/core/Core.h"
#include "game/minigames/game08_matrix/Tile.h"
#include "game/minigames/game08_matrix/TypeShape.h"

namespace Game8 {

// One row of tiles: three of them carry the three shapes, one shape is safe.
class Line : public engine::Behaviour {
public:
    std::vector<engine::Ref<Tile>> _tiles;
    std::map<TypeShape, engine::Ref<Tile>> _shapeMapper;
    TypeShape _typeTrueShape = TypeShape::Triangle;
    bool _isBroke = false;
    bool _isActive = false;

    bool IsBroke() const { return _isBroke; }

    void Awake() override { CollectTiles(); }
    // The tiles are the row's children.
    void CollectTiles();

    // Lays the shapes on random tiles, draws the safe one and starts the blink of row `index`.
    void Init(int index);
    void Active() { _isActive = true; }
    void Show() { StartCoroutine(IE_Show()); }
    Tile* GetPos(TypeShape shape) const;
    Tile* GetTrueTile() const { return GetPos(_typeTrueShape); }
    // Breaks every tile; nothing for a row already broken or not yet active.
    void BreakAll();

    static constexpr float kShowStep = 0.05f;

private:
    engine::Routine IE_Show();
};

}  // namespace Game8
