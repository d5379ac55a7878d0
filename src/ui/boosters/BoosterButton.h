#pragma once

#include "engine/Ui.h"
#include "ui/boosters/BoosterKind.h"
#include "ui/common/AdFlow.h"

namespace vorrkal {

/// One booster on the start screen's row: its stock, or an ad when the stock is empty, or the level that unlocks it.
/// A press arms the booster for this level; once it is armed the button no longer takes presses, and during play it
/// flies into its sign on the HUD. The offers arm and add boosters too, and the button follows them.
class BoosterButton : public Component {
public:
    Ref<Button> button;
    Ref<GameObject> countContent, adContent, lockContent, shineEffect;
    Ref<Text> countText, unlockLevelText;
    std::vector<Ref<GameObject>> disabledEffects;  ///< Shown when it is armed before the level starts.
    float flyDuration = 0.5f, flyScaleDuration = 0.2f, flyScaleDelay = 0.25f;

    /// Set by the recipe, before the start screen is created.
    void SetKind(const BoosterKind& value) { kind = &value; }

    /// The start screen calls these three, and only while some booster is switched on.
    void OnAwake();
    void Initialize();
    void OnDestroyPanel();

    bool CanShow() const { return !isUsed; }
    bool IsLocked() const { return !kind->IsUnlocked(); }
    bool IsRewarded() const { return kind->Stock() <= 0; }

private:
    void Listen(Subscription subscription) { subscriptions.push_back(std::move(subscription)); }
    void ShowButton();
    void UpdateCountText();
    void CheckAdContent();
    void OnButtonClicked();
    void OnAdResult(TBRewardedAdResult result);
    void OnBoosterActivated();
    void FlyOut();
    void OnLevelStarted();
    void OnReachedFinish();
    void OnMarbleRace(bool isEntered);
    void SendEvent(const std::string& what) const;

    const BoosterKind* kind = &BoosterKind::PowerPunch();
    AdFlow ads{this};
    std::vector<Subscription> subscriptions;
    Ref<RectTransform> rectTransform, flyTargetRect;
    bool isUsed = false, isPressed = false, isFirstLogin = false, isLevelStarted = false, isGameEnded = false;
};

}  // namespace vorrkal
