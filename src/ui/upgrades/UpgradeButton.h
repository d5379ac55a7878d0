#pragma once

#include "engine/Ui.h"
#include "ui/common/AdFlow.h"

namespace vorrkal {

/// Shows one upgrade: its level, and its price or its free offer.
class UpgradeButton : public Component {
public:
    Ref<Text> currencyText, levelText;
    Ref<GameObject> moneyIcon;
    AdIcons adIcons;
    std::vector<Ref<GameObject>> lockIcons;  ///< Shown while it is locked.
    Ref<GameObject> unLockIcon;              ///< Shown while it is not.
    Subject<> OnClicked;

    /// For the scene to call when it is pressed.
    void OnClick();
    void EnableClick() { isClickable = true; }
    void DisableClick() { isClickable = false; }

    void UpdateCoinText(int coin) { currencyText->text = std::to_string(coin); }
    virtual void UpdateLevelText(int level);
    /// With an ad, offers that many levels in place of the price.
    void SetUpgradeAvailable(bool adAvailable, int multiplier);
    /// A button that is not clickable shows locked in any case.
    void SetLock(bool value);
    int GetMultiplier() const { return multiplierValue; }
    /// Once the level has started: the offer is no longer kept up to date.
    void Dispose();

    void PlayIdlePunchTween(float duration);
    void PlayPurchasePunchTween(float duration, std::function<void()> onCompleted);
    void StopTweens();

private:
    void CheckReward();
    Tween Punch(float strength, float duration);

    Tween timerTween, punchTween;
    int multiplierValue = 1;
    bool isClickable = false;
    bool isDisposed = false;
};

/// The ball-count button of the new icon style, whose picture grows with the level.
class NewCountUpgradeButton : public UpgradeButton {
public:
    std::vector<Sprite> countSprites;
    Ref<Image> ballsImage;

    void UpdateLevelText(int level) override;
};

}  // namespace vorrkal
