/*
 * Writes the label once from the static progress values, each counted from zero and shown plus
 * one: CurrentLevel 1 and CurrentRound 4 give "Round 2", a tab, "Level 5".
 */
#include "game/core/UIRoundLevel.h"

#include <string>

#include "game/core/Static.h"

void UIRoundLevel::Awake() { _tmp = GetComponent<engine::Text>(); }

void UIRoundLevel::Start() {
    if (engine::Text* label = _tmp.get())
        label->text = "Round " + std::to_string(std::int64_t{Static::CurrentLevel} + 1) + "\tLevel " +
                      std::to_string(std::int64_t{Static::CurrentRound} + 1);
}
