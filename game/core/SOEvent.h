#pragma once

#include <string>

// Base of the event channels: data assets shared by the scenes (engine::DataAssets).
class SOEvent {
public:
    virtual ~SOEvent() = default;
    std::string description;
};
