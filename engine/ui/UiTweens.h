#pragma once

#include "engine/math/MathTypes.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

// Tween shortcuts for UI, on the value tweens of engine/tween. A graphic's, group's or slider's tween
// has that component as its target; an anchored move has the element's Transform as its target, like
// the other moves, so Tween::Kill(rect->transform()) stops it.
namespace Tween {

// Alpha of an image or a text (any graphic), or of a canvas group.
TweenHandle Fade(Graphic* graphic, float to, float duration);
TweenHandle Fade(CanvasGroup* group, float to, float duration);
TweenHandle ColorTo(Graphic* graphic, const Color& to, float duration);
TweenHandle FillAmount(Image* image, float to, float duration);
TweenHandle SliderValue(Slider* slider, float to, float duration, bool snapping = false);

TweenHandle AnchorPos(RectTransform* rect, const Vector2& to, float duration, bool snapping = false);
TweenHandle AnchorPos3D(RectTransform* rect, const Vector3& to, float duration, bool snapping = false);
TweenHandle AnchorPosX(RectTransform* rect, float to, float duration, bool snapping = false);
TweenHandle AnchorPosY(RectTransform* rect, float to, float duration, bool snapping = false);
TweenHandle SizeDelta(RectTransform* rect, const Vector2& to, float duration, bool snapping = false);

}  // namespace Tween

}  // namespace engine
