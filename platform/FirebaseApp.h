#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "platform/Scenario.h"

namespace platform {

// Firebase app start: the dependency check and the default app.
class FirebaseApp {
public:
    static FirebaseApp& Get();
    static std::string_view Name(DependencyStatus status);

    // The answer comes later on the main thread; dropped when owner is gone by then.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done, const engine::Object* owner = nullptr);
    // Creates the default app on first use.
    void DefaultInstance();
    bool created() const { return created_; }

private:
    bool created_ = false;
};

}  // namespace platform
