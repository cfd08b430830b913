/*
 * Keeps copies of each effect type and shows a free one on request. Awake fills _mapper from the
 * table; PlayEffect takes the first inactive copy, or adds one to the list when all are in use.
 * Being inactive is the only mark of a free copy, so whatever hides one also gives it back to the
 * pool.
 */
#include "game/core/pools/EffectManager.h"

#include "game/core/Log.h"

void EffectManager::Awake() {
    Singleton<EffectManager>::Awake();
    // An instance marked for destruction makes no copies.
    if (pendingDestroyed()) return;
    for (const EffectObject& row : _effects) {
        // Creates the entry even when the row has no template, so PlayEffect can tell such a type
        // from one with no row. Rows of the same type share one list.
        auto& copies = _mapper[row.Type];
        const engine::GameObject* source = row.Obj.get();
        if (!source) {
            if (row.CountInit > 0) Log::Error("EffectManager: the row of ", TypeEffectName(row.Type), " has no template");
            continue;
        }
        for (int i = 0; i < row.CountInit; ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(*source, transform());
            copy->SetActive(false);
            copies.emplace_back(copy);
        }
    }
}

engine::GameObject* EffectManager::PlayEffect(TypeEffect type, const engine::Vector3& position, float time) {
    const auto found = _mapper.find(type);
    if (found == _mapper.end()) {
        Log::Error("EffectManager: ", TypeEffectName(type), " has no row in the effect table");
        return nullptr;
    }
    auto& copies = found->second;
    // Copies destroyed elsewhere leave null references; dropping them first means front() below is
    // a live object.
    std::erase_if(copies, [](const engine::Ref<engine::GameObject>& c) { return !c; });
    engine::GameObject* shown = nullptr;
    for (const auto& ref : copies)
        if (engine::GameObject* copy = ref.get(); !copy->activeSelf()) {
            shown = copy;
            break;
        }
    if (shown) {
        // Moved before it is activated, so the effect does not start at its previous place.
        shown->transform()->SetPosition(position);
        shown->SetActive(true);
    } else {
        Log::Warning("PLEASE ADD MORE POOL: ", TypeEffectName(type));
        // Grown from its first copy; a type whose rows made none grows from its first row's template.
        const engine::GameObject* source = copies.empty() ? nullptr : copies.front().get();
        if (!source)
            for (const EffectObject& row : _effects)
                if (row.Type == type && row.Obj) {
                    source = row.Obj.get();
                    break;
                }
        if (!source) {
            Log::Error("EffectManager: ", TypeEffectName(type), " has no template to copy");
            return nullptr;
        }
        shown = engine::Object::Instantiate(*source, transform());
        shown->transform()->SetPosition(position);
        // The source may be an inactive template, so the new copy is activated explicitly.
        shown->SetActive(true);
        copies.emplace_back(shown);
    }
    if (time != 0) StartCoroutine(HideLater(shown, time));
    return shown;
}

engine::Routine EffectManager::HideLater(engine::Ref<engine::GameObject> copy, float time) {
    // The copy may be destroyed during the wait, hence the reference and the check after it. A
    // copy played at 0 for 3 seconds, hidden at 1 and played again at 2 is still hidden at 3.
    co_await engine::Wait::Seconds(time);
    // Also when the copy was hidden and played again meanwhile: the earlier timer still ends it.
    if (engine::GameObject* c = copy.get()) c->SetActive(false);
}

void EffectManager::HideEffectOne(TypeEffect type) {
    const auto found = _mapper.find(type);
    if (found == _mapper.end()) return;
    for (const auto& ref : found->second)
        if (engine::GameObject* copy = ref.get()) copy->SetActive(false);
}

void EffectManager::HideEffectAll() {
    // A type with several rows is hidden more than once, which changes nothing.
    for (const EffectObject& row : _effects) HideEffectOne(row.Type);
}

std::vector<engine::GameObject*> EffectManager::Copies(TypeEffect type) const {
    std::vector<engine::GameObject*> out;
    if (const auto found = _mapper.find(type); found != _mapper.end())
        for (const auto& ref : found->second)
            if (engine::GameObject* copy = ref.get()) out.push_back(copy);
    return out;
}
