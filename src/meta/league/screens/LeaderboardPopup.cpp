/*
 * Shows the league table in a popup and decides what happens when it closes. Events hand it the
 * actions to run on showing and on hiding. Once shown, it slides in and starts the countdown to
 * closing, if one was armed. Hiding first ends the countdown, the slide and the table's animation,
 * and then either opens the popup again or goes on with the stored action.
 */
#include "meta/league/screens/LeaderboardPopup.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/render/Screen.h"
#include "foundation/events/GameEvents.h"
#include "meta/league/screens/LeaderboardLeageUI.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {

void LeaderboardPopup::Initialize(UIManager& manager, PopupPanelController& controller) {
    TamberPopupPanel::Initialize(manager, controller);
    LeaderboardLeagueUI->Initialize();
    continueButton->onClick.Subscribe(this, [this] { HidePopup(); });
    Bus().Subscribe<GameEvents::AddLeaderboardOnShown>(
        this, [this](const GameEvents::AddLeaderboardOnShown& record) { onShown = record.onShown; });
    Bus().Subscribe<GameEvents::OnShowLeaderboard>(this, [this](const GameEvents::OnShowLeaderboard& record) {
        onHide = record.onHide;
        // Drops an action left from an earlier showing, so AddLeaderboardOnShown has to be fired
        // after this event, not before it.
        onShown = {};
    });
}

void LeaderboardPopup::Open() { uiManager->ShowPopup<LeaderboardPopup>(OpenType::self_open); }

void LeaderboardPopup::Reopen(Action onBack) {
    // Set just around HidePopup, so that only this hide leads back to the popup and a later one
    // goes on as usual.
    unfinished = std::move(onBack);
    HidePopup();
    unfinished = {};
}

void LeaderboardPopup::OnShown() {
    // Emptied before the call, so an action that registers another one for the next showing
    // doesn't lose it.
    if (const Action once = std::exchange(onShown, {})) once();
    TamberPopupPanel::OnShown();
    PlayAppearAnimation();
    Bus().Fire<GameEvents::OnLeaderboardSeen>();
    StartAutoClose();
}

void LeaderboardPopup::OnHide() {
    StopAutoClose();
    // Puts the sliding parts at their resting places. The next slide reads its destination from
    // where they stand, and would otherwise take a halfway point for home.
    appearing.Complete();
    LeaderboardLeagueUI->Settle();
    if (unfinished) {
        onShown = unfinished;
        Open();
    } else if (const Action continuation = onHide) {
        // Called through a copy, since the action may lead to a new OnShowLeaderboard that
        // replaces `onHide` while it runs.
        continuation();
    }
}

void LeaderboardPopup::PlayAppearAnimation() {
    constexpr Vec2 kAside{300, 0};
    const float seconds = LeaderboardLeagueUI->AppearDuration;
    const auto slideIn = [this](RectTransform& rect, Vec2 from, float duration) {
        const Vec2 home = rect.AnchoredPosition();
        rect.SetAnchoredPosition(home + from);
        return tween::AnchoredMove(this, rect, home, duration).SetEase(Ease::OutSine);
    };
    const Vec2 below{0, -Screen::Instance().CanvasSize().y};
    // Both parts are moved aside at once, and the icons wait there while the popup rises. With 0.6
    // s in all, the popup takes 0.4 s and the icons 0.2 s.
    appearing = tween::NewSequence(this)
                    .Append(slideIn(gameObject.Get<RectTransform>(), below, seconds * 2 / 3))
                    .Append(slideIn(*LeaderboardLeagueUI->LeagueIconsMain, kAside, seconds / 3));
}

void LeaderboardPopup::SetReadyAutoClose(float delay) {
    // Has to come before the new delay is stored, as it also clears the armed one. A hidden popup
    // keeps the delay until OnShown starts it.
    StopAutoClose();
    armedDelay = delay;
    if (gameObject.IsActive()) StartAutoClose();
}

void LeaderboardPopup::StartAutoClose() {
    if (const auto delay = std::exchange(armedDelay, {})) autoClose = StartRoutine(CloseAfter(*delay));
}

void LeaderboardPopup::StopAutoClose() {
    autoClose.Stop();
    armedDelay.reset();
}

Routine LeaderboardPopup::CloseAfter(float delay) {
    co_await Seconds(delay);
    HidePopup();
}

}  // namespace vorrkal
