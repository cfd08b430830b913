#pragma once

namespace Game3 {

// The scene's values. The needle runs the whole outline in kTraceSeconds of holding; a hold stays
// steady for a shape's stable time and shakes for its unstable time after that, so a player who lets
// go at each warning needs about kTraceSeconds / stable holds, well inside the shape's countdown,
// while one who holds on passes stable + unstable seconds and cracks the candy on the next inner piece.
struct DalgonaTuning {
    static constexpr float kTraceSeconds = 8.f;
    static constexpr float kNeedleSpeed = 1.f / kTraceSeconds;

    struct Shape {
        const char* name;
        int totalTime;
        float stableTime;
        float unStableTime;
    };
    // From easy to hard.
    static constexpr Shape kCircle{"Circle", 30, 3.f, 1.5f};
    static constexpr Shape kTriangle{"Triangle", 28, 2.5f, 1.2f};
    static constexpr Shape kStar{"Star", 26, 2.f, 1.f};
    static constexpr Shape kHeart{"Heart", 24, 1.6f, 0.9f};

    // Candy and tins, in metres.
    static constexpr float kCandyRadius = 0.72f;
    static constexpr float kCandyThickness = 0.05f;
    static constexpr float kTinRadius = 0.86f;
    static constexpr float kTinHeight = 0.22f;
    static constexpr float kTableTop = 0.9f;
    // The tins stand in a square on the table, this far from its middle along x and z.
    static constexpr float kTinSpacing = 1.25f;
    // The layer of the tins that the player's tap looks for.
    static constexpr int kCaseLayer = 9;

    // Reach of the needle's tip, and the pieces' colliders: outer ones just outside the outline,
    // inner ones just inside it, both within the tip's reach as it passes.
    static constexpr float kNeedleRadius = 0.025f;
    static constexpr float kPieceRadius = 0.015f;
    static constexpr float kPieceOffset = 0.015f;

    // Camera: the intro's path and poses, and the height above a tin where the zoom stops.
    static constexpr float kPathTime = 2.5f;
    static constexpr float kPoseTime = 0.5f;
    static constexpr float kDisLook = 3.f;
    static constexpr float kZoomTime = 1.f;
    static constexpr float kCoverTime = 1.f;
    static constexpr float kCoverSlide = 10.f;

    // A revive gives the time that was left plus this much.
    static constexpr int kReviveTime = 10;
    // Used when a shape's own time is below a second.
    static constexpr int kDefaultTotalTime = 30;

    static constexpr int kContestants = 8;
};

}  // namespace Game3
