#pragma once

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/canvas/Image.h"
#include "session/levels/ChallengeLevelKind.h"
#include "ui/common/AdFlow.h"
#include "ui/common/LossScreen.h"
#include "ui/framework/TamberPanel.h"

namespace vorrkal {

class ChallengeLevelDynamicBar;

/// After a lost pro or puzzle level: the lives left, a free retry while there are some, a full set for a rewarded ad
/// when there are none, and after a moment the way back to the normal levels.
class ChallengeLevelFailPanel : public TamberPanel {
public:
    LossScreenParts loss;  ///< Its ad sign is on the more-lives button.
    Ref<Text> _header, _moreLivesButtonText;
    Color _headerOutlineColor;
    Ref<Button> _retryButton, _moreLivesRWButton;

    void Initialize(UIManager& manager, TamberPanelController& controller) override;
    void OnRetryButtonClicked();
    void OnMoreLivesRWButtonClicked();
    void OnContinueButtonClicked();

protected:
    void OnShown() override;

private:
    void OnReplayRewardedFinished();
    void OnReplayRewardedSkippedOrFailed();

    std::optional<ChallengeLevelKind> kind;  ///< Read as the panel is shown.
    AdFlow ads{this};
};

/// After a won pro or puzzle level: the prize, or the prize times the multiplier that the bar picks for a rewarded ad.
class ChallengeLevelSuccessPanel : public TamberPanel {
public:
    AdIcons adIcons;  ///< On the claim button.
    Ref<GameObject> closeButton, claimButton, completeContent;
    Ref<RectTransform> extraXContent;
    Ref<Image> extraXContentImage;
    Ref<Text> currencyText;
    Ref<ChallengeLevelDynamicBar> challengeLevelDynamicBar;
    std::vector<Color> xContentColors;  ///< By multiplier, from 1.

    void OnClaimButtonClicked();
    void OnCloseButtonClicked();
    int Prize() const { return _prize; }

protected:
    void OnShown() override;

private:
    void AutoShowCloseButtons();
    void CheckAd();
    void PlayExtraXContentAnimation(int multiplier, std::function<void()> onComplete);
    void ShowRewardedVideo();
    void OnClaimRewardedFinished();
    void OnClaimRewardedSkippedOrFailed();
    void ReportCompletedLevelState() const;

    /// Read as the panel is shown, before any button can close the level.
    std::optional<ChallengeLevelKind> kind;
    int _prize = 0;
    bool isPrizeTaken = false;  ///< By an earlier win; closing then pays nothing, but the rewarded claim still pays.
    Tween autoShowTween, adTween, badgeTween, badgeScaleTween;
    AdFlow ads{this};
};

}  // namespace vorrkal
