/*
 * Turns the state of an upgrade into text, icons and a pulse, and passes on presses while the
 * button is clickable. The price has to be written before the offer, whose text replaces it in the
 * same field. Icon polling and scale punches go on as tweens, and each is killed before another of
 * its kind starts.
 */
#include "ui/upgrades/UpgradeButton.h"

#include <fmt/format.h>

#include "foundation/BadValues.h"
#include "services/remote/ConfigVars.h"

namespace vorrkal {

void UpgradeButton::OnClick() {
    if (isClickable) OnClicked.Emit();
}

void UpgradeButton::UpdateLevelText(int level) {
    levelText->text = ConfigVars::Instance().new_upgrade_panel_icons ? std::to_string(level)
                                                                     : fmt::format("<size=34>LEVEL</size> {}", level);
}

void UpgradeButton::SetUpgradeAvailable(bool adAvailable, int multiplier) {
    if (isDisposed) return;
    // Ends the polling of an earlier offer, which would otherwise go on refreshing the ad icons
    // after the price has come back.
    timerTween.Kill();
    moneyIcon->SetActive(!adAvailable);
    multiplierValue = adAvailable ? multiplier : 1;
    if (adAvailable) {
        CheckReward();
        currencyText->text = fmt::format("<color=green>+{}</color> FREE", multiplier);
    } else {
        adIcons.adIcon->SetActive(false);
        adIcons.loadingIcon->SetActive(false);
    }
}

void UpgradeButton::CheckReward() {
    // Asks again every half second until the refresh reports success.
    if (!adIcons.Refresh()) timerTween = tween::DelayedCall(this, 0.5f, [this] { CheckReward(); });
}

void UpgradeButton::SetLock(bool value) {
    // EnableClick and DisableClick change no icons, so their effect on the lock shows at the next
    // call.
    const bool isLocked = value || !isClickable;
    for (const auto& icon : lockIcons) icon->SetActive(isLocked);
    unLockIcon->SetActive(!isLocked);
}

void UpgradeButton::Dispose() {
    timerTween.Kill();
    isDisposed = true;
}

void UpgradeButton::PlayIdlePunchTween(float duration) { Punch(0.03f, duration).SetLoops(-1, LoopType::Yoyo); }

void UpgradeButton::PlayPurchasePunchTween(float duration, std::function<void()> onCompleted) {
    Punch(0.2f, duration).OnComplete(std::move(onCompleted));
}

Tween UpgradeButton::Punch(float strength, float duration) {
    // A punch killed midway leaves the scale off, so it returns to 1 before the next one starts.
    StopTweens();
    return punchTween = tween::PunchScale(this, transform, Vec3{strength}, duration, 2);
}

void UpgradeButton::StopTweens() {
    punchTween.Kill();
    transform.SetLocalScale(1);
}

void NewCountUpgradeButton::UpdateLevelText(int level) {
    UpgradeButton::UpdateLevelText(level);
    if (!ConfigVars::Instance().new_upgrade_panel_icons) return;
    // With thresholds 5 and 10, level 3 asks for sprite 0, level 5 for sprite 1, and level 10
    // takes the last sprite. The thresholds must ascend, and countSprites must not be empty.
    const std::vector<int> thresholds = ConfigVars::Instance().CountUpgradeButtonSpriteLevels();
    const bool isPastAll = thresholds.empty() || level >= thresholds.back();
    const auto next = std::ranges::find_if(thresholds, [level](int threshold) { return threshold > level; });
    ballsImage->sprite =
        isPastAll ? countSprites.back()
                  : NearestEntry("upgrade_panel_count_icon_levels", countSprites, int(next - thresholds.begin()));
}

}  // namespace vorrkal
