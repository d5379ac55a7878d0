#pragma once

#include "engine/canvas/Button.h"
#include "ui/framework/TamberPopupPanel.h"

namespace vorrkal {

/// Asks for a rating after a win, once for each installation.
class RatePopup : public TamberPopupPanel {
public:
    static constexpr const char* kKey = "RatePopup";

    Ref<Button> rateButton, laterButton;

    void Initialize(UIManager& manager, PopupPanelController& controller) override;

private:
    void OnShown() override;
    void OnSkinNotAvailable();
    void OnRateButtonClicked();

    bool isRequested = false;
};

}  // namespace vorrkal
