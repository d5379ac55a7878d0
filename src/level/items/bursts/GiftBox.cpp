/*
 * Deals out `kBallCount` balls over time instead of in one burst. A routine schedules the calls to
 * `SpawnBall`, which makes a ball, tosses it ahead and registers it, or skips it when there is no
 * room. Either way it ends in `Announce`, where the counter `dealt` decides which events fire and
 * when the box's promise ends.
 */
#include "level/items/bursts/GiftBox.h"

#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/log/TamberLogger.h"
#include "level/data/ItemSettings.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/skins/SkinContainer.h"
#include "session/sound/SFXPlayer.h"

namespace vorrkal {
namespace {

constexpr float kOpenSeconds = 0.2f, kSecondsPerBall = 0.05f;
constexpr float kMouthOffset = 2.2f, kJumpHeight = 3, kLandingPowerFactor = 0.5f;

SkinValue& Skin() { return SkinContainer::Instance().GetCurrentSkinValue(); }

}  // namespace

void GiftBox::SetData(const std::string& data) {
    // The flag picks the spacing in `ScheduleBalls`: without data it comes from `GameConfigs`
    // rather than from `settings`.
    hasCustomData = !data.empty();
    if (!hasCustomData) TamberLogger::Log("Data is null", LogEnvironment::Development);
    settings = ReadItemSettings<GiftBoxData>(data);
}

std::string GiftBox::GetData() const { return ToJsonText(settings); }

void GiftBox::OnFirstBall(Ball& ball) {
    ball.SetFree(true);
    Open(ball, "chestbox_hit", kOpenSeconds);
}

Routine GiftBox::ScheduleBalls() {
    const float spacing = hasCustomData ? settings.durationBetweenBalls : GameConfigs::Instance().ballSpawnInterval;
    for (int i = 0; i < kBallCount; ++i) {
        // Ball i comes at about 0.05 * i + spacing * (i + 1) seconds: with a spacing of 0.005 the
        // first comes at 0.005, the second at 0.06 and the last at 1.325.
        tween::DelayedCall(this, spacing * float(i + 1), [this] { SpawnBall(); });
        co_await Seconds(kSecondsPerBall);
    }
}

// A ball above the game's ceiling on live balls is counted, not made.
void GiftBox::SpawnBall() {
    // Counted before the room test, so skipped balls also bring `dealt` to 25; otherwise the
    // promise would stay open until the box is disabled.
    ++dealt;
    if (BallPooling::Instance()->RoomForBalls() <= 0) {
        ReportBadValue("balls of a gift box", fmt::format("{} would pass the ceiling on live balls", kBallCount));
        return Announce(nullptr);
    }
    SFXPlayer::Instance()->PlaySpawn();
    const Vec3 mouth = WithY(transform.Position() + transform.Forward() * kMouthOffset, opener.GroundHeight());
    const Template& source = Random().Pick(Skin().BallPrefabs);
    Ball& ball = BallPooling::Instance()->Instantiate(mouth, Random().Rotation(), source);
    spawned.emplace_back(ball);
    Toss(ball);
    BallContainer::Instance().SetBallValues(ball);
    BallContainer::Instance().AddBall(ball, true);
    Announce(&ball);
}

void GiftBox::Toss(Ball& ball) const {
    ball.UnLockClampSpeed();
    ball.ConstraintFree();
    const float aside = Random().Range(-2.f, 1.f);
    const float ahead = Random().Range(settings.distanceMin, settings.distanceMax);
    const Vec3 goal = ball.transform.Position() + kRight * aside + opener.RoadDirection() * ahead;
    // Landing uses a copy of `opener`, so it does not read the box's own, and asks for the road's
    // direction afresh once the jump is over.
    tween::Jump(Lease(ball), ball.transform, goal, kJumpHeight, 1, settings.throwDuration)
        .SetEase(Ease::OutQuad)
        .OnComplete([&ball, opener = opener] { launch::Along(opener.RoadDirection() * kLandingPowerFactor)(ball); });
}

void GiftBox::Announce(Ball* ball) {
    if (dealt == 1) Bus().Fire(GameEvents::OnBallCountUpdate{kBallCount, kBallCount});
    if (ball) Bus().Fire(GameEvents::OnBallSpawn{*ball, ball->BallUniqueID(), &Skin()});
    if (dealt < kBallCount) return;
    // `spawned` holds fewer than `kBallCount` balls if some were skipped.
    Bus().Fire(GameEvents::OnBallBatchSpawned{kBallCount, &Skin(), spawned});
    Bus().Fire(GameEvents::OnComboCounterUpdate{kBallCount});
    FinishSpawning();
}

}  // namespace vorrkal
