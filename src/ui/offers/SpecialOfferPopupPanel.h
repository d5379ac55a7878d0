#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "ui/framework/TamberPopupPanel.h"

namespace vorrkal {

/// After a loss on a listed level, offers several ball-count and income levels for a share of the balance.
class SpecialOfferPopupPanel : public TamberPopupPanel {
public:
    static constexpr const char* kKey = "SpecialOfferPopupPanel";

    struct LevelTexts {
        Ref<Text> oldLevel, newLevel;
    };

    LevelTexts ballCountTexts, incomeTexts;
    Ref<Text> claimButtonText;
    Ref<Button> claimButton, noThanksButton;

    static bool CanShow();

    void Initialize(UIManager& manager, PopupPanelController& controller) override;

private:
    void OnShown() override;
    void OnHide() override;
    void OnClaimButtonClicked();

    int price = 0;
};

}  // namespace vorrkal
