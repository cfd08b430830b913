#pragma once

#include <functional>

// Something that shows and hides itself, then runs an optional completion.
class IActive {
public:
    virtual ~IActive() = default;
    virtual void ActiveMe(std::function<void()> callBack = {}) = 0;
    virtual void DeActiveMe(std::function<void()> callBack = {}) = 0;
};
