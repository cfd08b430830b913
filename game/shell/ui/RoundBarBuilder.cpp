/*
 * Builds the round bar: a backdrop, an auto-sized title at the left and a grid of level nodes at
 * the right. Each node holds four looks, all switched off at first, and a number; UINodeRound gets
 * pointers to them and UIRoundBar gets the nodes in index order. Build only makes and wires the
 * parts, and leaves texts empty for those components to fill.
 */
#include "game/shell/ui/RoundBarBuilder.h"

#include <string>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/core/UINodeRound.h"
#include "game/core/UIRoundBar.h"
#include "game/shell/ui/ShellUi.h"

namespace {

using engine::Color;

// Eight nodes a row take 8 x 50 + 7 x 6 = 442 of the 460 units left for them, and two rows take
// 106 of 114 in height. A third row would need 162 and overflow the bar.
constexpr float kNode = 50;
constexpr float kGap = 6;
constexpr int kPerRow = 8;
constexpr float kTitleWidth = 180;

constexpr engine::Vector2 kLeft{0, 0.5f}, kRight{1, 0.5f};

// One look of a node: a disc of its status's colour under the number.
engine::GameObject* Look(const char* name, const engine::Component* node, Color disc) {
    auto* back = ShellUi::Box(name, node, ShellUi::kCenter, {0, 0}, {kNode, kNode}, disc, "Circle");
    back->raycastTarget = false;
    back->gameObject()->SetActive(false);
    return back->gameObject();
}

UINodeRound* Node(int index, const engine::Component* row) {
    auto* rect =
        ShellUi::Node("UINodeRound" + std::to_string(index), row, ShellUi::kCenter, {0, 0}, {kNode, kNode});
    auto* node = rect->gameObject()->AddComponent<UINodeRound>();
    node->goLock = Look("Lock", rect, ShellUi::kGrey);
    node->goPass = Look("Pass", rect, ShellUi::kGreen);
    node->goFailure = Look("Failure", rect, Color::Hex(0xE74C3C));
    // The level being played stands out: a white ring round a bright disc.
    auto* playing = Look("Playing", rect, ShellUi::kYellow);
    // As a child of the look, the ring goes on and off with it. It reaches 5 units past the disc
    // on each side, which still fits the gap of 6.
    ShellUi::Box("Ring", playing->transform(), ShellUi::kCenter, {0, 0}, {kNode + 10, kNode + 10},
                 ShellUi::kWhite, "Ring")
        ->raycastTarget = false;
    node->goPlaying = playing;
    // Made after the looks, so that the number is drawn over the disc.
    node->tmpRound =
        ShellUi::Label("Number", rect, "", 30, ShellUi::kInk, ShellUi::kCenter, {0, 1}, {kNode, kNode});
    return node;
}

}  // namespace

UIRoundBar* RoundBarBuilder::Build(const engine::Component* parent, engine::Vector2 anchor,
                                   engine::Vector2 position) {
    // Has to come before the boxes below, which ask for "Circle" and "Ring" by name.
    ShellUi::RegisterSprites();
    auto* root = ShellUi::Node("UIRoundBar", parent, anchor, position, kSize);
    ShellUi::Box("Back", root, ShellUi::kCenter, {0, 0}, kSize, ShellUi::kInk.WithAlpha(0.78f))
        ->raycastTarget = false;
    auto* bar = root->gameObject()->AddComponent<UIRoundBar>();
    bar->tmpRound = ShellUi::Label("Title", root, "", 44, ShellUi::kYellow, kLeft,
                                   {20 + kTitleWidth * 0.5f, 2}, {kTitleWidth, kSize.y});
    bar->tmpRound->enableAutoSizing = true;
    bar->tmpRound->fontSizeMin = 24;
    bar->tmpRound->fontSizeMax = 44;

    // 680 - 180 - 40 = 460: the title spans 20 to 200 from the left, and the rows go from 200 to
    // 660.
    const float rowsWidth = kSize.x - kTitleWidth - 40;
    auto* rows = ShellUi::Node("Nodes", root, kRight, {-20 - rowsWidth * 0.5f, 0}, {rowsWidth, kSize.y - 16});
    auto* grid = rows->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {kNode, kNode};
    grid->spacing = {kGap, kGap};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kPerRow;
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    // Nodes are made at {0, 0}; the grid sets their places.
    for (int i = 0; i < kNodes; ++i) bar->listNodes.emplace_back(Node(i, rows));
    return bar;
}
