/*
 * Draws a small tag from two boxes and a label. Sizes, inner offsets and the font follow scale,
 * but position does not: at 0.5 the tag is 65 by 38 and stays where the caller put it.
 */
#include "game/shell/ads/VideoBadge.h"

#include "game/shell/ui/ShellUi.h"

void BuildVideoBadge(const engine::Component* parent, engine::Vector2 anchor, engine::Vector2 position,
                     float scale) {
    auto* badge =
        ShellUi::Box("AdBadge", parent, anchor, position, engine::Vector2(130, 76) * scale, ShellUi::kPink);
    badge->raycastTarget = false;
    ShellUi::Box("Play", badge, ShellUi::kCenter, engine::Vector2(-30, 0) * scale,
                 engine::Vector2(44, 44) * scale, ShellUi::kWhite, "Play")
        ->raycastTarget = false;
    ShellUi::Label("Text", badge, "AD", 38 * scale, ShellUi::kWhite, ShellUi::kCenter,
                   engine::Vector2(22, 2) * scale, engine::Vector2(70, 60) * scale);
}
