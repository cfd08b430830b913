/*
 * Shows one tool of the hand and hides the others through ShowByType, after checking the range.
 */
#include "game/shell/tukkan/CharacterHandTools.h"

#include "game/core/Log.h"
#include "game/shell/tukkan/ShowByType.h"

namespace Tukkan {

void CharacterHandTools::SetTools(ToolsType type) {
    const int t = static_cast<int>(type);
    // The size itself is valid because type 0 is None: with 17 tools, type 17 shows index 16.
    if (t < 0 || t > static_cast<int>(handTools.size())) {
        Log::Error("Tukkan.CharacterHandTools on '", gameObject()->name(), "': tool ", t, " is outside the ",
                   handTools.size(), " tools; ignored");
        return;
    }
    ShowByType(handTools, t);
}

}  // namespace Tukkan
