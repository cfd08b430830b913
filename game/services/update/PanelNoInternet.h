#pragma once

#include "engine/core/Core.h"
#include "engine/ui/Button.h"

// When the remote switch asks for it, stops the game while the device has no network and offers the
// Wi-Fi settings; when the network returns, lets the game go on and asks the ads to set up again.
class PanelNoInternet : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Button> _btnOk;

    bool IsShow() const { return _isShow; }

    void Awake() override;
    void Update() override;

    void OnShow();
    void OnHide();
    void OnBtnOkClicked();

private:
    bool _isShow = false;
};
