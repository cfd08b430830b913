#include "game/shell/result/CoinBoardBuilder.h"

#include "game/shell/result/UICoinBoard.h"
#include "game/shell/ui/ShellUi.h"

UICoinBoard* BuildCoinBoard(const engine::Component* parent, engine::Vector2 anchor, engine::Vector2 position) {
    ShellUi::RegisterSprites();
    auto* root = ShellUi::Node("UICoinBoard", parent, anchor, position, {380, 116});
    ShellUi::Box("Back", root, ShellUi::kCenter, {20, 0}, {340, 96}, ShellUi::kInk.WithAlpha(0.82f))->raycastTarget =
        false;
    auto* board = root->gameObject()->AddComponent<UICoinBoard>();
    ShellUi::Box("CoinRim", root, ShellUi::kCenter, {-132, 0}, {116, 116}, ShellUi::Darker(ShellUi::kYellow), "Circle")
        ->raycastTarget = false;
    auto* coin = ShellUi::Box("Coin", root, ShellUi::kCenter, {-132, 0}, {116, 116}, ShellUi::kYellow, "Coin");
    coin->raycastTarget = false;
    board->_coinObject = coin->transform();
    auto* count = ShellUi::Label("Count", root, "0", 66, ShellUi::kWhite, ShellUi::kCenter, {50, 2}, {250, 90});
    count->enableAutoSizing = true;
    count->fontSizeMin = 30;
    count->fontSizeMax = 66;
    board->_tmp = count;
    return board;
}
