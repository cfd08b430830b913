/*
 * Runs the label's cycle as a coroutine that starts on enable and is stopped on disable. _id
 * already points to the next text during the wait, so re-enabling goes on with that one instead of
 * repeating the last.
 */
#include "game/core/components/TextAnim.h"

#include "game/core/Log.h"

void TextAnim::Awake() { _tmp = GetComponent<engine::Text>(); }

void TextAnim::OnEnable() {
    if (_contents.empty()) {
        Log::Warning("TextAnim on ", gameObject()->name(), " has no texts to show");
        return;
    }
    _cycle = StartCoroutine(Cycle());
}

void TextAnim::OnDisable() { StopCoroutine(_cycle); }

engine::Routine TextAnim::Cycle() {
    for (;;) {
        // Read again on every pass, as the public list may change during the wait; an _id out of
        // range starts over at 0.
        const int count = static_cast<int>(_contents.size());
        if (count == 0) co_return;
        if (_id < 0 || _id >= count) _id = 0;
        if (engine::Text* text = _tmp.get()) text->text = _contents[static_cast<std::size_t>(_id)];
        _id = (_id + 1) % count;
        co_await engine::Wait::Seconds(_timeInterval);
    }
}
