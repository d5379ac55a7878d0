/*
 * Takes one booster button from its first drawing to its disappearance. A press with stock, a
 * finished ad and an offer all lead to the kind's activation, and the button changes to its used
 * state only in answer to that event, so it does not matter who armed the booster. isPressed
 * covers the frames between a press and the activation, and isUsed covers everything after it.
 * OnAwake has to run before Initialize, so that a first login or an early activation is already
 * known when the button is drawn.
 */
#include "ui/boosters/BoosterButton.h"

#include "foundation/events/GameEvents.h"
#include "foundation/scheduling/Run.h"
#include "foundation/util/UiExtensions.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"

namespace vorrkal {

using E = GameEvents;

void BoosterButton::OnAwake() {
    if (!kind->IsActive()) return;
    // The flag is read only by ShowButton, which Initialize calls once, so a first login that
    // arrives later does not hide the button.
    Listen(Bus().Subscribe<E::OnFirstLogin>(this, [this] { isFirstLogin = true; }));
    Listen(kind->onActivated(this, [this] { OnBoosterActivated(); }));
    Listen(kind->onAdded(this, [this] {
        UpdateCountText();
        CheckAdContent();
    }));
}

void BoosterButton::Initialize() {
    if (!kind->IsActive()) return gameObject.SetActive(false);
    rectTransform = gameObject.Get<RectTransform>();
    Listen(button->onClick.Subscribe(this, [this] { OnButtonClicked(); }));
    Listen(Bus().Subscribe<E::OnLevelStarted>(this, [this] { OnLevelStarted(); }));
    Listen(Bus().Subscribe<E::OnGameRevive>(this, [this] { OnLevelStarted(); }));
    Listen(Bus().Subscribe<E::OnReachedFinish>(this, [this] { OnReachedFinish(); }));
    Listen(Bus().Subscribe<E::OnGameEnded>(this, [this] { OnReachedFinish(); }));
    Listen(Bus().Subscribe<E::OnBoosterIndicatorCreated>(this, [this](const E::OnBoosterIndicatorCreated& created) {
        // The event carries a rect for each kind, and the member pointer picks this booster's own.
        // An unset rect leaves the earlier target in place.
        if (const Ref<RectTransform>& rect = created.*(kind->indicator)) flyTargetRect = rect;
    }));
    Listen(Bus().Subscribe<E::OnMarbleRaceEntered>(this, [this] { OnMarbleRace(true); }));
    Listen(Bus().Subscribe<E::OnMarbleRaceDeactivated>(this, [this] { OnMarbleRace(false); }));
    unlockLevelText->text = "LVL " + std::to_string(kind->UnlockLevel());
    // If the booster was armed between OnAwake and here, the button already shows its armed look,
    // which ShowButton would overwrite.
    if (!isUsed) ShowButton();
}

void BoosterButton::OnDestroyPanel() {
    for (Subscription& subscription : subscriptions) subscription.End();
    subscriptions.clear();
}

void BoosterButton::ShowButton() {
    gameObject.SetActive(!isFirstLogin);
    if (isFirstLogin) return;
    const bool unlocked = !IsLocked();
    lockContent->SetActive(!unlocked);
    shineEffect->SetActive(unlocked);
    button->interactable = unlocked && !isPressed;
    // Both start hidden, so a locked button shows neither; for an unlocked one CheckAdContent then
    // turns on exactly one.
    countContent->SetActive(false);
    adContent->SetActive(false);
    if (!unlocked) return;
    UpdateCountText();
    CheckAdContent();
}

void BoosterButton::UpdateCountText() { countText->text = std::to_string(kind->Stock()); }

void BoosterButton::CheckAdContent() {
    // After use the icons are left alone, so stock added later does not bring back what FlyOut has
    // hidden.
    if (IsLocked() || isUsed) return;
    adContent->SetActive(IsRewarded());
    countContent->SetActive(!IsRewarded());
}

void BoosterButton::OnButtonClicked() {
    if (isPressed || isUsed || IsLocked() || ads.IsBusy()) return;
    if (!IsRewarded()) {
        // Taken at once, so that a second press in the frames before the stock is spent finds the button disabled.
        isPressed = true;
        button->interactable = false;
        Run::AfterFrame(
            this,
            [this] {
                // Spent before the activation, so that whoever reacts to it reads the lowered
                // stock: with 3 in stock, the used event reports 2 remaining.
                kind->AddStock(-1);
                kind->Activate();
            },
            3);
    } else {
        SendEvent("_rw_clicked");
        ads.ShowRewarded({RewardedAdCategory::Booster, RewardedAdSource::NormalLevel, kind->name + "_rw"},
                         [this](TBRewardedAdResult result) { OnAdResult(result); });
    }
    UpdateCountText();
    CheckAdContent();
}

void BoosterButton::OnAdResult(TBRewardedAdResult result) {
    switch (result) {
        // The ad pays for the booster, so the stock is not touched. After a skip or a failure
        // isPressed is still false, and the button can be pressed again.
        case TBRewardedAdResult::Finished: SendEvent("_completed"); return kind->Activate();
        case TBRewardedAdResult::Skipped: return SendEvent("_skipped");
        case TBRewardedAdResult::Failed: return SendEvent("_failed");
    }
}

void BoosterButton::OnBoosterActivated() {
    if (isUsed) return;
    isPressed = true;
    if (button) button->interactable = false;
    // During play the button flies off. Before play it stays in the row with its armed effects,
    // and OnLevelStarted hides it.
    if (isLevelStarted) {
        Run::AfterFrame(
            this, [this] { FlyOut(); }, 3);
    } else {
        for (const Ref<GameObject>& effect : disabledEffects) effect->SetActive(true);
        if (shineEffect) shineEffect->SetActive(false);
    }
    // Has to come before isUsed is set, since CheckAdContent does nothing afterwards.
    CheckAdContent();
    Analytics::SendEvent("booster_" + kind->name + "_used", {{"remaining", kind->Stock()}});
    isUsed = true;
}

void BoosterButton::FlyOut() {
    adContent->SetActive(false);
    countContent->SetActive(false);
    if (!flyTargetRect || !rectTransform) return gameObject.SetActive(false);
    // Moved out of its row before the target is worked out, so that both the target and the move
    // belong to the new parent.
    if (Transform* row = transform.Parent(); row && row->Parent()) transform.SetParent(row->Parent());
    const Vec2 target = Extensions::SwitchToRectTransform(*flyTargetRect, *rectTransform);
    tween::AnchoredMove(this, *rectTransform, target, flyDuration).SetEase(Ease::InOutSine);
    // With the default timings the shrink runs from 0.25 to 0.45 seconds, and its end switches the
    // button off.
    tween::Scale(this, transform, 0.5f, flyScaleDuration)
        .SetEase(Ease::InOutSine)
        .SetDelay(flyScaleDelay)
        .OnComplete([this] { gameObject.SetActive(false); });
}

void BoosterButton::OnLevelStarted() {
    isLevelStarted = true;
    if (isUsed) gameObject.SetActive(false);
}

void BoosterButton::OnReachedFinish() {
    // Remembered so that leaving a marble race does not bring the button back after the finish.
    isGameEnded = true;
    gameObject.SetActive(false);
}

void BoosterButton::OnMarbleRace(bool isEntered) {
    if (!kind->IsActive() || isUsed || isGameEnded) return;
    gameObject.SetActive(!isEntered);
}

void BoosterButton::SendEvent(const std::string& what) const { Analytics::SendEvent("booster_" + kind->name + what); }

}  // namespace vorrkal
