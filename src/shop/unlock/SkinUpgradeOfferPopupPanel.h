#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/common/AdFlow.h"
#include "ui/common/DelayedCloseButton.h"
#include "ui/framework/TamberPopupPanel.h"

namespace vorrkal {

/// Offers three upgrade levels of the equipped skin for a rewarded ad. While no ad is ready it closes at once.
class SkinUpgradeOfferPopupPanel : public TamberPopupPanel {
public:
    static constexpr const char* kKey = "SkinUpgradeOfferPopupPanel";

    Ref<Image> oldIcon, newIcon;
    Ref<Text> oldLevel, newLevel;
    Ref<Button> claimButton;
    DelayedCloseButton close;
    AdIcons adIcons;

    void Initialize(UIManager& manager, PopupPanelController& controller) override;

private:
    void OnShown() override;
    void OnAdResult(TBRewardedAdResult result);
    int LevelOnOffer() const;

    AdFlow ads{this};
    std::string skinID;
};

}  // namespace vorrkal
