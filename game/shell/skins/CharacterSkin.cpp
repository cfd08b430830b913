/*
 * Shows one group of parts at a time and switches its materials between grey and default. Equip
 * finds the group by id and keeps its index, which the two material calls work on. A player's skin
 * follows OnSaveSkin while enabled, whereas other characters are dressed in Start.
 */
#include "game/shell/skins/CharacterSkin.h"

#include "engine/math/Random.h"
#include "game/core/EventManager.h"
#include "game/core/Log.h"

void CharacterSkin::Start() {
    // Random choice wins over the default id. A player's skin without it is not dressed here, and
    // greying does nothing until some Equip has set the active index.
    if (_isRandomOnStart)
        EquipRandom();
    else if (!_isSkinPlayer)
        Equip(_defaultIdSkin);
    if (_isGrayOnStart) ToGrayMaterial();
}

void CharacterSkin::OnEnable() {
    if (_isSkinPlayer) EventManager::OnSaveSkin.Add(this, &CharacterSkin::Equip);
}

// Runs whatever _isSkinPlayer says by now, so changing the flag while enabled leaves no handler
// behind.
void CharacterSkin::OnDisable() { EventManager::OnSaveSkin.Remove(this, &CharacterSkin::Equip); }

void CharacterSkin::HideAllParts() {
    for (const auto& p : _allParts)
        if (engine::GameObject* part = p.get()) part->SetActive(false);
}

int CharacterSkin::Find(int id) const {
    for (std::size_t i = 0; i < _characterSkinGroups.size(); ++i)
        if (_characterSkinGroups[i].id == id) return static_cast<int>(i);
    return -1;
}

bool CharacterSkin::Listed(const char* operation) const {
    if (!_characterSkinGroups.empty()) return true;
    Log::Warning("CharacterSkin on '", gameObject()->name(), "' has no skin groups; ", operation, " changes nothing");
    return false;
}

void CharacterSkin::Equip(int id) {
    // The lookup comes before any hiding, so an unknown id leaves the current skin on.
    const int index = Find(id);
    if (index < 0) {
        Log::Error("CharacterSkin on '", gameObject()->name(), "': no skin group has id ", id, "; ignored");
        return;
    }
    _dictDefaultMat.clear();
    HideAllParts();
    _characterSkinGroups[static_cast<std::size_t>(index)].Enable();
    _indexActiveSkin = index;
}

void CharacterSkin::EquipRandom() {
    if (!Listed("EquipRandom")) return;
    // Counts on ids that run from 1000 without gaps: 5 groups give 1000 to 1004. Equip logs and
    // ignores an id that is not listed.
    Equip(1000 + engine::Random::Range(0, static_cast<int>(_characterSkinGroups.size())));
}

void CharacterSkin::EquipSequence() {
    if (!Listed("EquipSequence")) return;
    HideAllParts();
    const int count = static_cast<int>(_characterSkinGroups.size());
    // The second modulo keeps a negative index in range: with 3 groups, -5 becomes -4, then -1,
    // then 2. From the initial 0 the first call shows group 1.
    sequenceIndex = ((sequenceIndex + 1) % count + count) % count;
    _characterSkinGroups[static_cast<std::size_t>(sequenceIndex)].Enable();
}

void CharacterSkin::ToGrayMaterial() {
    if (_indexActiveSkin < 0 || _indexActiveSkin >= static_cast<int>(_characterSkinGroups.size())) return;
    _characterSkinGroups[static_cast<std::size_t>(_indexActiveSkin)].ToGrayMat(_grayMat);
}

void CharacterSkin::ToDefaultMaterial() {
    if (_indexActiveSkin < 0 || _indexActiveSkin >= static_cast<int>(_characterSkinGroups.size())) return;
    _characterSkinGroups[static_cast<std::size_t>(_indexActiveSkin)].ToDefaultMat();
}

void CharacterSkin::ActiveKnife(bool isActive) {
    if (engine::GameObject* knife = _goKnife.get()) knife->SetActive(isActive);
}
