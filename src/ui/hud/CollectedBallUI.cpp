/*
 * A level start picks the left or right counter and notes its resting place, which the moves
 * depend on. Each `onBallsCounted` rewrites the texts with the current count. Reaching the finish
 * sends the picked counter to its target at double size, and `MoveToDefaultPos` brings it back.
 */
#include "ui/hud/CollectedBallUI.h"

#include "foundation/events/GameEvents.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/hub/GameStatusHandler.h"

namespace vorrkal {

void CollectedBallUI::Initialize() {
    Bus().Subscribe<GameEvents::OnLevelStarted>(this, &CollectedBallUI::OnLevelStarted);
    Bus().Subscribe<GameEvents::OnGameWon>(this, [this] { gameObject.SetActive(false); });
    GameStatusHandler::Instance()->onBallsCounted.Subscribe(this, [this] { UpdateBallCountText(); });
}

void CollectedBallUI::OnLevelStarted() {
    currentTarget = ConfigVars::Instance().new_leaderboard_active ? leftContent : rightContent;
    gameObject.SetActive(true);
    for (const auto& counter : {leftContent, rightContent}) counter->gameObject.SetActive(counter == currentTarget);
    defaultPosition = currentTarget->transform.LocalPosition();
}

void CollectedBallUI::UpdateBallCountText() {
    const int count = GameStatusHandler::Instance()->GetCollectedBallCount();
    // With the pinball level end on, a count of 0 after the finish is written without a punch.
    const bool isSpent = RemoteValues::IsPinballLevelEndActive() && finishReached && count == 0;
    for (const auto& text : texts) {
        // A punch cut short would leave its scale behind, so it is stopped and the scale reset
        // before the next.
        tween::Kill(text->transform);
        text->transform.SetLocalScale(1);
        if (!isSpent && text->gameObject.IsActiveSelf()) tween::PunchScale(this, text->transform, Vec3{0.1f}, 0.5f);
        text->text = std::to_string(count);
    }
}

void CollectedBallUI::OnReachedFinish() {
    finishReached = true;
    MoveTo(finishTargetContent->transform.LocalPosition(), 2, 1.5f);
}

void CollectedBallUI::MoveTo(Vec3 localPosition, float scale, float duration) {
    Transform& counter = currentTarget->transform;
    // Stops a flight still under way, which would otherwise pull against the new one.
    tween::Kill(counter);
    tween::LocalMove(this, counter, localPosition, duration);
    tween::Scale(this, counter, scale, duration);
}

}  // namespace vorrkal
