#pragma once

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// The overlay with a fill bar shown on return to the app while the app-open ad is awaited.
class LoadingAOA : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _imgFill;

    void ShowLoading(float duration);
    void ForceLoadingDone(float duration);
    void HideLoading();

private:
    void FillTo(float duration);
};
