/*
 * Sets the label and moves the icon by an estimate from the text's length, not its measured width:
 * offset 10 and spacing 20 put it at x = 70 for "abc". The length is in UTF-16 units, so an emoji
 * may count as two or more.
 */
#include "game/core/components/TextAlignIcon.h"

#include "engine/ui/Utf8.h"

void TextAlignIcon::SetText(const std::string& text) {
    engine::Text* label = _tmp.get();
    if (!label) return;
    label->text = text;
    if (engine::Transform* icon = _icon.get()) {
        engine::Vector3 at = icon->localPosition();
        at.x = _offsetStart + _spaceOneText * static_cast<float>(engine::Utf16Length(text));
        icon->SetLocalPosition(at);
    }
}

void TextAlignIcon::Test() {
    if (engine::Text* label = _tmp.get()) SetText(std::string(label->text));
}
