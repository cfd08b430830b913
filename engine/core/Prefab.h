#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template: a builder that fills a fresh root object with components and children.
// Instantiating it builds the tree first and runs the lifecycle calls afterwards.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

}  // namespace engine
