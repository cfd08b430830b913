/*
 * Keeps hidden copies of template objects ready and hands them out by key. Awake fills the rows
 * and builds the index from key to row, so a lookup before it finds nothing. GetObjectByType lends
 * a copy by showing it, and hiding is the whole return protocol: a copy deactivated here or by
 * other code is free for the next request.
 */
#include "game/core/pools/PoolManager.h"

#include "game/core/Log.h"

void PoolManager::Awake() {
    Singleton<PoolManager>::Awake();
    // A manager already marked for destruction after the base Awake makes no copies and no index.
    if (pendingDestroyed()) return;
    for (std::size_t i = 0; i < _poolObjects.size(); ++i) {
        PoolObject& row = _poolObjects[i];
        if (const engine::GameObject* source = row.objectPool.get()) {
            for (int n = 0; n < row.initCreate; ++n) {
                engine::GameObject* copy =
                    engine::Object::Instantiate(*source, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), transform());
                copy->SetActive(false);
                row.lstObjectWasPool.emplace_back(copy);
            }
        } else if (row.initCreate > 0) {
            Log::Error("PoolManager: the row of key ", static_cast<int>(row.typePool), " has no template");
        }
        // try_emplace keeps the first row of a repeated key, so later rows with that key are not
        // reached by it. The map holds indices, which survive the vector growing but not its rows
        // being reordered or erased.
        _mapper.try_emplace(row.typePool, i);
    }
}

const PoolObject* PoolManager::Row(TypePool type) const {
    const auto found = _mapper.find(type);
    return found == _mapper.end() ? nullptr : &_poolObjects[found->second];
}

engine::GameObject* PoolManager::GetObjectByType(TypePool type, const engine::Vector3& position,
                                                 const engine::Quaternion& rotation) {
    const auto found = _mapper.find(type);
    if (found == _mapper.end()) {
        Log::Error("PoolManager: key ", static_cast<int>(type), " has no row in the pool table");
        return nullptr;
    }
    PoolObject& row = _poolObjects[found->second];
    // Copies destroyed elsewhere leave empty references; dropping them first lets the loop below
    // use each pointer without a null check.
    std::erase_if(row.lstObjectWasPool, [](const engine::Ref<engine::GameObject>& c) { return !c; });
    for (const auto& ref : row.lstObjectWasPool)
        if (engine::GameObject* copy = ref.get(); !copy->activeSelf()) {
            // The pose is set before activation, so code that runs on enable already finds the
            // copy in place.
            copy->transform()->SetPosition(position);
            copy->transform()->SetRotation(rotation);
            copy->SetActive(true);
            return copy;
        }
    const engine::GameObject* source = row.objectPool.get();
    if (!source) {
        Log::Error("PoolManager: key ", static_cast<int>(type), " has no template to copy");
        return nullptr;
    }
    engine::GameObject* copy = engine::Object::Instantiate(*source, transform());
    copy->transform()->SetPosition(position);
            copy->transform()->SetRotation(rotation);
    copy->SetActive(true);
    // The pool grows for good: with five copies all shown, a sixth request adds a sixth copy,
    // which is reused once hidden.
    row.lstObjectWasPool.emplace_back(copy);
    Log::Warning("INIT POOL INSTACE = ", static_cast<int>(type));
    return copy;
}

void PoolManager::HidePool(TypePool type) {
    const auto found = _mapper.find(type);
    if (found == _mapper.end()) return;
    for (const auto& ref : _poolObjects[found->second].lstObjectWasPool)
        if (engine::GameObject* copy = ref.get()) copy->SetActive(false);
}

void PoolManager::HideAllPool() {
    for (const PoolObject& row : _poolObjects)
        for (const auto& ref : row.lstObjectWasPool)
            if (engine::GameObject* copy = ref.get()) copy->SetActive(false);
}
