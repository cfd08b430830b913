#pragma once

#include <map>
#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/Material.h"
#include "game/shell/skins/CharacterSkinGroup.h"

// The older skin component: groups of parts, one shown at a time, with a grey look.
class CharacterSkin : public engine::Behaviour {
public:
    bool _isSkinPlayer = false;
    bool _isRandomOnStart = false;
    bool _isGrayOnStart = false;
    engine::MaterialPtr _grayMat;
    engine::Ref<engine::GameObject> _goKnife;
    int _defaultIdSkin = 1004;
    std::vector<engine::Ref<engine::GameObject>> _allParts;
    std::vector<CharacterSkinGroup> _characterSkinGroups;
    std::map<int, engine::MaterialPtr> _dictDefaultMat;  // by object instance id
    int _indexActiveSkin = -1;
    int sequenceIndex = 0;

    std::vector<CharacterSkinGroup>& CharacterSkinGroups() { return _characterSkinGroups; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Equip(int id);
    void EquipRandom();
    void EquipSequence();
    void ToGrayMaterial();
    void ToDefaultMaterial();
    void SetGrayOnStart(bool isGray) { _isGrayOnStart = isGray; }
    void ActiveKnife(bool isActive);

private:
    void HideAllParts();
    // The index of the first group with that id, or -1.
    int Find(int id) const;
    bool Listed(const char* operation) const;
};
