#pragma once

namespace engine {
class Scene;
}

// What the player sees while the loading scene waits: the title, fifteen dots for the fifteen games
// and a bar that fills over the loading scene's waits.
void BuildLoadingScreen(engine::Scene& scene);
