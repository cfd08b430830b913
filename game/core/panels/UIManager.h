#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/core/Singleton.h"
#include "game/core/panels/PanelBase.h"

// Finds the panels below it and shows or hides them by type.
class UIManager : public Singleton<UIManager> {
public:
    UIManager() = default;
    // A copy collects its own panels when it is created.
    UIManager(const UIManager& other) : Singleton(other) {}

    std::vector<engine::Ref<PanelBase>> _panelBases;

    void Awake() override;

    template <class T>
    void Show(std::function<void()> callBack = {}) {
        if (auto* panel = Find(engine::TypeName<T>()))
            panel->ActiveMe(std::move(callBack));
        else
            engine::Log::Warning(engine::TypeName<T>(), " not register");
    }
    template <class T>
    void Hide(std::function<void()> callBack = {}) {
        if (auto* panel = Find(engine::TypeName<T>()))
            panel->DeActiveMe(std::move(callBack));
        else
            engine::Log::Warning(engine::TypeName<T>(), "not register");
    }
    // The registered panel of that type; null (logged) when there is none.
    template <class T>
    T* GetPanel() {
        auto* panel = dynamic_cast<T*>(Find(engine::TypeName<T>()));
        if (!panel) engine::Log::Error("UIManager: ", engine::TypeName<T>(), " not register");
        return panel;
    }

private:
    PanelBase* Find(const std::string& typeName) const;

    std::map<std::string, engine::Ref<PanelBase>> _mapper;
};
