/*
 * Builds a map from type name to panel at Awake, which the Show, Hide and GetPanel templates then
 * search.
 */
#include "game/core/panels/UIManager.h"

#include <typeinfo>

void UIManager::Awake() {
    Singleton::Awake();
    if (pendingDestroyed()) return;
    _panelBases.clear();
    _mapper.clear();
    for (auto* panel : GetComponentsInChildren<PanelBase>(true)) {
        _panelBases.emplace_back(panel);
        // Dereferencing gives the panel's actual derived type, matching the name the templates ask
        // for.
        const std::string typeName = engine::TypeName(typeid(*panel));
        if (_mapper.count(typeName)) {
            engine::Log::Warning(typeName, "has been register !");
            // The first panel of a type keeps the name; later ones are only in _panelBases.
            continue;
        }
        _mapper.emplace(typeName, panel);
    }
}

PanelBase* UIManager::Find(const std::string& typeName) const {
    const auto it = _mapper.find(typeName);
    return it == _mapper.end() ? nullptr : it->second.get();
}
