/*
 * Fills the result scene's round bar from the game master's progress, the level list and the saved
 * results. Each enable rewrites the title and then has ShowNodes set up or hide every node, so a
 * node's earlier state does not matter.
 */
#include "game/core/UIRoundBar.h"

#include <string>

#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameMaster.h"
#include "game/core/UINodeRound.h"

void UIRoundBar::OnEnable() {
    GameMaster* master = GameMaster::I();
    // Widened to 64 bits before the + 1 so that the largest int cannot overflow. Without a game
    // master the title reads "round 1".
    if (engine::Text* title = tmpRound.get()) title->text = "round " + std::to_string(std::int64_t{master ? master->ROUND() : 0} + 1);
    ShowNodes();
}

void UIRoundBar::ShowNodes() {
    GameMaster* master = GameMaster::I();
    GameConfig* config = GameConfig::I();
    DataManager* data = DataManager::I();
    if (!master || !config || !data) {
        engine::Log::Error("UIRoundBar: the game master, the level list or the saved data is missing");
        return;
    }
    const int count = static_cast<int>(config->GameSceneIDs().size());
    const int level = master->LEVEL();
    // With 3 levels, 5 nodes and the current level at 1, node 0 shows pass or failure from the
    // saved data, node 1 playing, node 2 locked, and nodes 3 and 4 are hidden.
    for (int i = 0; i < static_cast<int>(listNodes.size()); ++i) {
        UINodeRound* node = listNodes[static_cast<std::size_t>(i)].get();
        if (!node) continue;
        if (i >= count)
            node->gameObject()->SetActive(false);
        else if (i == level)
            node->Setup(i, Status::Playing);
        else if (i < level)
            node->Setup(i, data->GameData().CheckRoundPass(i) ? Status::Pass : Status::Failure);
        else
            node->Setup(i, Status::Lock);
    }
}
