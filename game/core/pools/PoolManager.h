#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/core/Singleton.h"
#include "game/core/pools/TypePool.h"

// One row of the pool table.
struct PoolObject {
    std::string name;
    TypePool typePool{};
    int initCreate = 5;
    engine::Ref<engine::GameObject> objectPool;  // the template
    std::vector<engine::Ref<engine::GameObject>> lstObjectWasPool;

    // A row with the same key, count and template and no copies.
    PoolObject instance() const { return {name, typePool, initCreate, objectPool, {}}; }
};

// Ready-made copies of template objects by key, children of the manager; a hidden copy is free.
class PoolManager : public Singleton<PoolManager> {
public:
    std::vector<PoolObject> _poolObjects;

    void Awake() override;

    // A free copy shown at the position and rotation; null (logged) for an unknown key.
    engine::GameObject* GetObjectByType(TypePool type, const engine::Vector3& position, const engine::Quaternion& rotation);
    void HidePool(TypePool type);
    void HideAllPool();

    const PoolObject* Row(TypePool type) const;

private:
    std::map<TypePool, std::size_t> _mapper;  // index into _poolObjects
};
