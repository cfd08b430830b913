#pragma once

// The room the bottom ad zone takes (the medium rectangle, or the native banner's strip, which is as
// tall plus 150), so that a lobby or the shop keeps what a player reads and taps above it.
class BottomAdZone {
public:
    // The canvas's height in its units (the canvases match the 1080 reference width).
    static float CanvasHeight();
    // The zone's height in canvas units; 0 when no ads run.
    static float Height();
};
