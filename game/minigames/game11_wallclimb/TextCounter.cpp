/*
 * Fills a wall with height labels by cloning a sample, first clearing the clones of an earlier
 * run.
 */
#include "game/minigames/game11_wallclimb/TextCounter.h"

#include <vector>

#include "engine/mesh/TextMesh.h"
#include "game/core/Log.h"

namespace Game11 {

int TextCounter::LabelCount(int startDis) {
    // 500 gives 5 + 1 = 6 labels, from "500-" to "0-"; the extra one is the zero at the top.
    const int count = startDis / 100 + 1;
    return count > 0 ? count : 0;
}

std::string TextCounter::LabelText(int startDis, int i) {
    return std::to_string(startDis - 100 * i) + "-";
}

void TextCounter::Create() {
    engine::GameObject* sample = _sample.get();
    if (!sample) {
        Log::Error("Game11.TextCounter: no sample label to copy");
        return;
    }
    engine::Transform* self = transform();
    std::vector<engine::GameObject*> old;
    // Gathered first because destroying at once would shift the child indices; child 0, the
    // sample, is kept.
    for (int i = 1; i < self->childCount(); ++i) old.push_back(self->GetChild(i)->gameObject());
    for (engine::GameObject* o : old) engine::Object::DestroyImmediate(o);

    const engine::Vector3 at = sample->transform()->localPosition();
    const int count = LabelCount(_startDis);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* label = engine::Object::Instantiate(*sample, self);
        label->SetName(LabelText(_startDis, i));
        label->transform()->SetLocalPosition({at.x, _disPer100m * static_cast<float>(i), at.z});
        if (auto* text = label->GetComponent<engine::TextMesh>()) text->text = LabelText(_startDis, i);
        // The sample may be inactive, so its copy is switched on explicitly.
        label->SetActive(true);
    }
}

}  // namespace Game11
