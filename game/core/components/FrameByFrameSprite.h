#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/SpriteRenderer.h"

// A sprite animated frame by frame on the physics step.
class FrameByFrameSprite : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    float m_timeWait = 0.1f;
    std::vector<std::string> m_sprites;
    bool IsVisible = false;  // nothing sets it
    int m_index = 0;
    float m_time = 0;

    engine::Vector3 Position() const { return transform()->position(); }
    engine::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.get(); }

    void Awake() override;
    void FixedUpdate() override;

private:
    bool _warned = false;
};
