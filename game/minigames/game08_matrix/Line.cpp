/*
 * Deals the three shapes to random tiles of a row, draws which shape is safe, and reveals or
 * breaks the tiles together. Init needs the list from CollectTiles, and GetPos answers from the
 * map that Init fills.
 */
#include "game/minigames/game08_matrix/Line.h"

#include "engine/math/Random.h"

namespace Game8 {

void Line::CollectTiles() {
    _tiles.clear();
    for (int i = 0; i < transform()->childCount(); ++i)
        if (Tile* tile = transform()->GetChild(i)->gameObject()->GetComponent<Tile>())
            _tiles.emplace_back(tile);
}

void Line::Init(int index) {
    std::vector<engine::Ref<Tile>> free = _tiles;
    _shapeMapper.clear();
    // Each chosen tile leaves the pool, so no tile gets two shapes. With four tiles the picks are
    // from 4, 3 and 2, and one tile stays blank.
    for (int s = 0; s < kShapeCount && !free.empty(); ++s) {
        const int pick = engine::Random::Range(0, static_cast<int>(free.size()));
        _shapeMapper[static_cast<TypeShape>(s)] = free[static_cast<std::size_t>(pick)];
        free.erase(free.begin() + pick);
    }
    _typeTrueShape = static_cast<TypeShape>(engine::Random::Range(0, kShapeCount));
    for (auto& [shape, held] : _shapeMapper)
        if (Tile* tile = held.get()) tile->Init(shape, shape == _typeTrueShape);
    // The sum makes the blink run diagonally: tile 2 of row 0 and tile 1 of row 1 both get 2.
    for (std::size_t j = 0; j < _tiles.size(); ++j)
        if (Tile* tile = _tiles[j].get()) tile->StartAnim(index + static_cast<int>(j));
}

Tile* Line::GetPos(TypeShape shape) const {
    auto it = _shapeMapper.find(shape);
    return it == _shapeMapper.end() ? nullptr : it->second.get();
}

engine::Routine Line::IE_Show() {
    for (const auto& held : _tiles) {
        if (Tile* tile = held.get()) tile->Show();
        co_await engine::Wait::Seconds(kShowStep);
    }
}

void Line::BreakAll() {
    if (_isBroke || !_isActive) return;
    for (const auto& held : _tiles)
        if (Tile* tile = held.get()) tile->Break();
    _isBroke = true;
}

}  // namespace Game8
