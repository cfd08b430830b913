#pragma once

#include <cstdint>

#include "game/core/panels/PanelBase.h"

// An older win panel that pays without ads. Each of its buttons acts once.
class PanelWin : public PanelBase {
public:
    static constexpr std::int64_t kCoinCollect = 1000;
    static constexpr std::int64_t kCoinCollectX3 = 3000;

    void Collect_OnClick();
    void CollectX3_OnClick();

private:
    void Collect(std::int64_t coins);
    bool _acted = false;
};
