#pragma once

namespace engine {
class Scene;
}

// The result scene (index 1): the core's game master, the sceneries in the world, the win, lose and
// round-end panels with the coin board, the rating popup and the scene's controller.
void BuildShellResultScene(engine::Scene& scene);

// Puts BuildShellResultScene in the scene table at the result scene's index.
void RegisterResultScene();
