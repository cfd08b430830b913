/*
 * Steps through the sprite list on a countdown, warning once and doing nothing while the list is
 * empty.
 */
#include "game/core/components/FrameByFrameSprite.h"

#include "engine/core/Time.h"
#include "game/core/Log.h"

void FrameByFrameSprite::Awake() {
    if (!m_spriteRenderer) m_spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void FrameByFrameSprite::FixedUpdate() {
    const int count = static_cast<int>(m_sprites.size());
    if (count == 0) {
        if (!_warned) Log::Warning("FrameByFrameSprite on ", gameObject()->name(), " has no sprites to show");
        _warned = true;
        return;
    }
    if (m_time > 0) m_time -= engine::Time::fixedDeltaTime();
    if (m_time > 0) return;
    // The countdown restarts in full and drops any overshoot, so a frame lasts whole physics
    // steps: a wait of 0.05 with steps of 0.02 lasts three steps, 0.06.
    m_time = m_timeWait;
    // Advances before showing, so from index 0 the first sprite set is number 1, if there is one.
    m_index = m_index + 1 >= count ? 0 : m_index + 1;
    if (m_index < 0) m_index = 0;
    if (engine::SpriteRenderer* sprite = m_spriteRenderer.get())
        sprite->sprite = m_sprites[static_cast<std::size_t>(m_index % count)];
}
