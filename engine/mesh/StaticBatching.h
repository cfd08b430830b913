#pragma once

namespace engine {

class GameObject;

// Merging static meshes into batches buys nothing here (the renderer draws each mesh as it is);
// kept so scenes that ask for it read as they were written.
class StaticBatching {
public:
    static void Combine(GameObject* /*root*/) {}
};

}  // namespace engine
