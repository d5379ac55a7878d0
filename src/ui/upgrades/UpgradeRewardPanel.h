/*
 * Declares a popup that hides player input while it is open and gives its reward through the
 * scene's UpgradePanel. UpgradeRewardIsUsable only tells whether the popup is due; Show tests for
 * a ready ad separately.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "session/upgrades/UpgradeType.h"
#include "ui/common/AdFlow.h"
#include "ui/common/DelayedCloseButton.h"
#include "ui/framework/TamberPopupPanel.h"

namespace vorrkal {

class TutorialPanel;

/// Every few levels, offers ball-count or income levels for a rewarded ad.
class UpgradeRewardPanel : public TamberPopupPanel {
public:
    static constexpr const char* kKey = "UpgradeRewardPanel";

    AdIcons adIcons;
    Ref<Button> claimButton;
    DelayedCloseButton close;
    Ref<GameObject> cloneIcon, incomeIcon;
    Ref<Text> titleText, informationText;
    Ref<TutorialPanel> tutorialPanel;

    bool UpgradeRewardIsUsable() const;

    void Initialize(UIManager& manager, PopupPanelController& controller) override;
    /// Refuses while no ad is ready.
    void Show(OpenType type, OpenParameters parameters) override;

private:
    void OnShown() override;
    void OnHide() override;
    void Setup();
    void OnClaimButtonClicked();
    void OnAdResult(TBRewardedAdResult result);
    void GiveReward();

    AdFlow ads{this};
    // Drawn anew by Setup at each showing and kept until the ad ends, so that the grant matches
    // the text.
    UpgradeType rewardType = UpgradeType::Count;
};

}  // namespace vorrkal
