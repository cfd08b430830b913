/*
 * Fills the engine's scene table by calling the registration function of the core, the result
 * screen, each mini-game and the showcase in turn, and installs the revive hook. It holds no scene
 * data itself: each module supplies its own. Run calls it after the services have started and
 * before it loads the loading scene, which has to be in the table by then.
 */
#include "app/SceneTable.h"

#include "game/core/scenes/CoreScenes.h"
#include "game/minigames/game01_redgreenlight/RedGreenLightScenes.h"
#include "game/minigames/game02_glassbridge/GlassBridgeScenes.h"
#include "game/minigames/game03_dalgona/DalgonaSceneBuilder.h"
#include "game/minigames/game04_marbles/MarblesSceneBuilder.h"
#include "game/minigames/game05_tugofwar/TugOfWarSceneBuilder.h"
#include "game/minigames/game06_runandslap/RunAndSlapSceneBuilder.h"
#include "game/minigames/game07_smash/SmashSceneBuilder.h"
#include "game/minigames/game08_matrix/MatrixSceneBuilder.h"
#include "game/minigames/game09_counteract/CounteractSceneBuilder.h"
#include "game/minigames/game10_balance/BalanceSceneBuilder.h"
#include "game/minigames/game11_wallclimb/WallClimbSceneBuilder.h"
#include "game/minigames/game12_escape/EscapeSceneBuilder.h"
#include "game/minigames/game13_runaway/RunawaySceneBuilder.h"
#include "game/minigames/game14_hideandseek/HideAndSeekSceneBuilder.h"
#include "game/minigames/game15_mingle/MingleSceneBuilder.h"
#include "game/shell/result/ResultSceneBuilder.h"
#include "game/shell/revive/ReviveOfferHook.h"
#include "game/shell/tukkan/TukkanShowcaseScene.h"

namespace fifteen::app {

void RegisterScenes() {
    RegisterCoreScenes();
    // The shell fills the result scene and answers the core's call for the revive offer.
    RegisterResultScene();
    // Each mini-game registers its level scene and the scenes it loads beside it.
    Game1::RegisterScenes();
    // A mini-game joins the build's table through its header above and its call here; linking its
    // code alone adds nothing to this list.
    Game2::RegisterScenes();
    Game3::RegisterScenes();
    Game4::RegisterScenes();
    Game5::RegisterScenes();
    Game6::RegisterScenes();
    Game7::RegisterScenes();
    Game8::RegisterScenes();
    Game9::RegisterScenes();
    Game10::RegisterScenes();
    Game11::RegisterScenes();
    Game12::RegisterScenes();
    Game13::RegisterScenes();
    Game14::RegisterScenes();
    Game15::RegisterScenes();
    ReviveOfferHook::Install();
    // No option guards this call, so the showcase scene is registered in ordinary runs too.
    Tukkan::RegisterShowcaseScene();
}

}  // namespace fifteen::app
