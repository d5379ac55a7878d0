#pragma once

#include "engine/Core.h"
#include "engine/Ui.h"
#include "engine/canvas/Image.h"
#include "services/remote/ChallengeLevelLevelDataList.h"
#include "ui/common/AdFlow.h"
#include "ui/common/LossScreen.h"
#include "ui/framework/SpecialLevelPanelController.h"
#include "ui/framework/TamberPanel.h"
#include "ui/framework/TamberPopupPanel.h"

namespace vorrkal {

/// What a revive adds to a boss level's clock: the level's time over the remote ratio, when less than its time over
/// the other ratio is left; else nothing. A ratio below 1 counts as 1.
int BossLevelReviveSeconds(float remainingSeconds, int levelSeconds);

/// Offers a boss level that is due, with its reward and picture. It asks once in each scene.
class BossLevelPopupPanel : public TamberPopupPanel {
public:
    static constexpr const char* kKey = "BossLevelPopupPanel";

    Ref<Button> acceptButton, rejectButton;
    Ref<Text> rewardText;
    Ref<Image> levelsImage;
    Sprite levelsImageDefault;
    ChallengeLevelLevelDataList _bossLevelsLevelDataList;

    void Initialize(UIManager& manager, PopupPanelController& controller) override;

protected:
    void OnShown() override;

private:
    void OnNextLevelLoaded();
    void CheckBossLevel();
    void OnAcceptButtonClicked();
    void OnRejectButtonClicked();

    bool isChecked = false;
};

/// The boss level's countdown. It runs in physics steps from the first touch; at 0 the level is lost.
class BossLevelIngamePanel : public TamberPanel {
public:
    Ref<GameObject> timeContent;
    Ref<Text> remainingTimeText;
    float RemainingTime = 0;

    void Initialize(UIManager& manager, TamberPanelController& controller) override;
    /// m:ss, the seconds cut down.
    static std::string FormatTime(float seconds);

private:
    void OnBossLevelLoaded();
    void OnReachedFinish();
    void OnGameRevive();
    void OnPhysicsStep() override;
    void WriteTime();

    float totalTime = 0;
    bool isLevelStarted = false;
    bool isSubscribed = false;
};

/// After a lost boss level: more time for a rewarded ad, or the way back to the normal levels.
class BossLevelFailPanel : public TamberPanel {
public:
    LossScreenParts loss;
    Ref<Text> _timeText;
    Ref<Button> _retryRWButton;

    void Initialize(UIManager& manager, TamberPanelController& controller) override;
    void OnRetryRWButtonClicked();
    void OnContinueButtonClicked();

protected:
    void OnShown() override;

private:
    void OnReviveRewardedFinished();
    void OnReplayRewardedSkippedOrFailed();

    AdFlow ads{this};
};

/// After a won boss level: its reward, paid once.
class BossLevelSuccessPanel : public TamberPanel {
public:
    Ref<Button> claimButton;
    Ref<Text> currencyText;
    Ref<GameObject> completeContent;

    void Initialize(UIManager& manager, TamberPanelController& controller) override;
    void OnClaimButtonClicked();

protected:
    void OnShown() override;

private:
    void ClaimReward();

    int _prize = 0;
    bool isClaimed = false;
    AdFlow ads{this};
};

/// Owns the boss level's screens.
class BossLevelPanelController : public SpecialLevelPanelController {
public:
    void Initialize(UIManager& manager, int activeIndex) override;
    void ShowInGamePanel() override;
    void ShowSuccessPanel() override;
    void ShowFailPanel() override;
    float GetRemainingTime() const;
};

}  // namespace vorrkal
