/*
 * Tells apart the three kinds of item on the track.
 */
#pragma once

namespace Game6 {

enum class TypeItemCollect { Candy = 0, Thorns = 1, StopBar = 2 };

}  // namespace Game6
