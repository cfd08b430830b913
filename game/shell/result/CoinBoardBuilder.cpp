/*
 * Draws the coin icon from plain shapes and assembles the coin counter around it. BuildCoinBoard
 * registers the sprites it names before using them, then gives UICoinBoard its icon transform and
 * text.
 */
#include "game/shell/result/CoinBoardBuilder.h"

#include "engine/ui/SpriteRegistry.h"
#include "game/shell/result/UICoinBoard.h"
#include "game/shell/ui/ShellUi.h"

void RegisterCoinSprite() {
    // Makes repeated calls harmless, so each builder that needs the coin can ask for it.
    if (engine::SpriteRegistry::Has(kCoinSprite)) return;
    using K = engine::SpriteShape::Kind;
    auto shape = [](K kind, engine::Vector2 at, float radius, engine::Color color, float thickness = 0) {
        engine::SpriteShape s;
        s.kind = kind;
        s.points = {at};
        s.radius = radius;
        s.thickness = thickness;
        s.color = color;
        return s;
    };
    engine::Sprite coin;
    coin.name = kCoinSprite;
    coin.size = {128, 128};
    // Listed back to front. The lighter disc is 0.04 higher and smaller, spanning 0.10 to 0.98 in
    // y, so more of the dark rim shows at the low end.
    coin.shapes = {
        shape(K::Circle, {0.5f, 0.5f}, 0.5f, engine::Color::Hex(0xD9930D)),
        shape(K::Circle, {0.5f, 0.54f}, 0.44f, engine::Color::Hex(0xFFC93C)),
        shape(K::Ring, {0.5f, 0.54f}, 0.31f, engine::Color::Hex(0xE8A21A), 0.06f),
        shape(K::Circle, {0.36f, 0.7f}, 0.08f, engine::Color(1, 1, 1, 0.7f)),
    };
    engine::SpriteRegistry::Register(coin);
}

UICoinBoard* BuildCoinBoard(const engine::Component* parent, engine::Vector2 anchor,
                            engine::Vector2 position) {
    ShellUi::RegisterSprites();
    RegisterCoinSprite();
    auto* root = ShellUi::Node("UICoinBoard", parent, anchor, position, {380, 116});
    ShellUi::Box("Back", root, ShellUi::kCenter, {20, 0}, {340, 96}, ShellUi::kInk.WithAlpha(0.82f))
        ->raycastTarget = false;
    auto* board = root->gameObject()->AddComponent<UICoinBoard>();
    // The coin spans x -190 to -74 and the pill starts at -150, so the coin overhangs it by 40;
    // the count begins at -75.
    auto* coin =
        ShellUi::Box("Coin", root, ShellUi::kCenter, {-132, 0}, {116, 116}, ShellUi::kWhite, kCoinSprite);
    coin->raycastTarget = false;
    board->_coinObject = coin->transform();
    auto* count =
        ShellUi::Label("Count", root, "0", 66, ShellUi::kWhite, ShellUi::kCenter, {50, 2}, {250, 90});
    count->enableAutoSizing = true;
    count->fontSizeMin = 30;
    count->fontSizeMax = 66;
    board->_tmp = count;
    return board;
}
