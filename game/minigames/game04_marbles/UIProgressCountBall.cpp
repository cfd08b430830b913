/*
 * Shows one side's balls as dots and its score as text. The objects' active flags are the only
 * record of the state: Show sets every dot afresh, UpdateUI clears one marker, and the queries
 * read the flags back.
 */
#include "game/minigames/game04_marbles/UIProgressCountBall.h"

#include <string>

#include "game/core/Log.h"

namespace Game4 {

namespace {

// Null for a missing dot or one without children, so callers test the result.
engine::GameObject* Marker(const engine::Transform* dot) {
    return dot && dot->childCount() > 0 ? dot->GetChild(0)->gameObject() : nullptr;
}

}  // namespace

void UIProgressCountBall::Show(int total) {
    Show(total, 0);
}

void UIProgressCountBall::Show(int total, int thrown) {
    // Too many balls is reported but not fatal; the dots there are all get shown.
    if (total > static_cast<int>(_allDots.size()))
        Log::Error("UIProgressCountBall: ", total, " balls but only ", _allDots.size(), " dots");
    for (std::size_t i = 0; i < _allDots.size(); ++i) {
        engine::Transform* dot = _allDots[i].get();
        if (!dot) continue;
        const int index = static_cast<int>(i);
        dot->gameObject()->SetActive(index < total);
        // With total 4 and thrown 1, dots 0 to 3 show and dot 0 is empty.
        if (engine::GameObject* marker = Marker(dot)) marker->SetActive(index >= thrown);
    }
}

void UIProgressCountBall::UpdateUI(int index) {
    if (index < 0 || index >= static_cast<int>(_allDots.size())) {
        Log::Error("UIProgressCountBall: no dot ", index, " to mark thrown");
        return;
    }
    if (engine::GameObject* marker = Marker(_allDots[static_cast<std::size_t>(index)].get()))
        marker->SetActive(false);
}

void UIProgressCountBall::SetScore(int score) {
    if (engine::Text* text = _scoreText.get()) text->text = std::to_string(score);
}

bool UIProgressCountBall::IsShown(int index) const {
    if (index < 0 || index >= static_cast<int>(_allDots.size())) return false;
    const engine::Transform* dot = _allDots[static_cast<std::size_t>(index)].get();
    return dot && dot->gameObject()->activeSelf();
}

bool UIProgressCountBall::IsMarked(int index) const {
    // A hidden dot may still hold an active marker, so the dot is checked first.
    if (!IsShown(index)) return false;
    const engine::GameObject* marker = Marker(_allDots[static_cast<std::size_t>(index)].get());
    return marker && marker->activeSelf();
}

}  // namespace Game4
