/*
 * Carries a run of the pinball board from its first ball to the end of the level.
 * SetLevelEndStarted borrows the finish's ball list and either lets the balls roll in or opens a
 * wait that a tap or a timeout ends with StartShot. The spawn routines then put balls on the
 * board, while OnPhysicsStep pulls them along and checks whether one is still in play. A countdown
 * or a broken dome closes the rest. EndRun follows, then the prize if the dome broke, then
 * CompleteLevel. The flags isLevelEndStarted, isWaitingInput and isAllSpawned decide which of
 * these steps may act.
 */
#include "roads/finish/PinballFinishManager.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Numbers.h"
#include "engine/text/WorldText.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "foundation/scheduling/Run.h"
#include "roads/finish/LevelEndPopups.h"
#include "roads/finish/PinballBoardElements.h"
#include "roads/finish/PinballLockedFeature.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/HapticFeedback.h"
#include "session/Layers.h"
#include "session/balls/Ball.h"
#include "session/balls/BallPooling.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/road/RoadPathHandler.h"
#include "session/skins/SkinContainer.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

constexpr PrefBool kTutorialCompleted{"pinball_tutorial_completed_key"};
constexpr PrefInt kRewardedCoinAmount{"rewarded_coin_amount"};

constexpr float kCameraSeconds = 0.75f, kTutorialDelay = 0.75f;
constexpr float kCountdownShownAfter = 2;
constexpr float kRewardDelay = 0.8f, kFinishDelay = 0.05f;
constexpr float kTutorialTimeScale = 0.5f, kTutorialSeconds = 1.5f;

const ConfigVars& Vars() { return ConfigVars::Instance(); }

// A count of the shot that cannot work is logged, and the least that works stands in for it.
int AtLeastOne(std::string_view key, int value) {
    if (value >= 1) return value;
    ReportBadValue(key, fmt::format("{} is below 1", value));
    return 1;
}

int LevelEndIndex() { return PlayerPrefsController::GetPinballLevelEndCurrentIndex(); }

// The index is read at the moment of sending. EndRun sends its event before CompleteLevel lets a
// broken dome move the index on, so that event still names the level end just played.
void Send(const std::string& name, EventValues values) {
    values.insert(values.begin(), {"level_end_index", LevelEndIndex()});
    Analytics::SendEvent(name, values);
}

const char* EndType(PinballEntry entry) {
    return entry == PinballEntry::Aimed ? "aim_balls" : entry == PinballEntry::Burst ? "burst_balls" : "enter_inside";
}

/// Grows the highlight in, and hands on once it has been shown for that much game time.
void Highlight(Owner owner, Transform& highlight, float scale, float gameSeconds, std::function<void()> then) {
    // The grow-in of 0.4 seconds is part of gameSeconds, not added to it. `then` runs as the
    // fade-out begins, not after it, and the highlight must outlive both tweens because they hold
    // it by reference.
    highlight.gameObject.SetActive(true);
    highlight.SetLocalScale(Vec3{0});
    tween::Scale(owner, highlight, scale, 0.4f);
    tween::DelayedCall(owner, gameSeconds, [owner, &highlight, then = std::move(then)] {
        tween::Scale(owner, highlight, 5, 0.6f).OnComplete([&highlight] { highlight.gameObject.SetActive(false); });
        if (then) then();
    }).UseRealTime(false);
}

}  // namespace

PinballShot PlanPinballShot(int collectedBalls, int maxBalls) {
    // With 25 collected and a cap of 10 this gives 10 balls worth 2.5 each; with 4 collected, 4
    // balls worth 1. Nothing collected still gives one ball worth 1. Since count never exceeds
    // wanted, the quotient does not fall below 1.
    const int wanted = std::max(collectedBalls, 1);
    const int count = std::min(std::max(maxBalls, 1), wanted);
    return {count, std::max(float(wanted) / float(count), 1.f)};
}

int PinballCountTaker::Take() {
    // A float's tenth of 10 three times over is a shade under 10, and would leave a ball behind.
    constexpr double kRounding = 1e-4;
    // The total owed grows by fractions, and each ball takes the whole part not yet taken. At 2.5
    // a ball the calls return 2, 3, 2, 3, which makes exactly 10 after four balls.
    total += perBall;
    const int whole = int(total - removed + kRounding);
    removed += whole;
    return whole;
}

std::vector<float> PinballVolleyOffsets(int count) {
    std::vector<float> offsets;
    for (int i = 0; i < count; ++i) {
        // Pairs share one distance and differ in sign. For a count of 5, i = 3 gives (3 + 1) / 2 =
        // 2 and, being odd, -2; for a count of 4, i = 2 gives 1 + 0.5 and, being even, -1.5.
        if (count % 2) {
            offsets.push_back(i == 0 ? 0 : float((i + 1) / 2) * (i % 2 ? -1.f : 1.f));
        } else {
            offsets.push_back((float(i / 2) + 0.5f) * (i % 2 ? 1.f : -1.f));
        }
    }
    return offsets;
}

PinballReward ChoosePinballReward(const std::vector<std::string>& list, int paidCoinEntries,
                                  const std::function<SkinValue*(const std::string&)>& unownedSkin) {
    // Coin entries are numbered as they are met, from 1, and the first one numbered above
    // paidCoinEntries is the prize. Take the list 100, a skin, 200 with one entry paid: 100 is
    // passed over and the skin is given. Once that is owned, 200 is entry 2, so it is given and
    // the count becomes 2.
    int coinEntries = 0;
    for (const std::string& entry : list) {
        if (const std::optional<int> coins = ParseInt(entry)) {
            if (paidCoinEntries < ++coinEntries) return {.coins = *coins, .paidCoinEntries = coinEntries};
            continue;
        }
        // A skin leaves the paid count as it was, because owning it is what makes the next walk
        // pass it by.
        if (SkinValue* skin = unownedSkin(entry)) return {.skin = skin, .paidCoinEntries = paidCoinEntries};
    }
    // With everything paid and owned the prize is empty: no skin and 0 coins.
    return {.paidCoinEntries = paidCoinEntries};
}

bool PinballFinishManager::IsPinballTutorialCompleted() { return kTutorialCompleted.Get(); }
int PinballFinishManager::RewardedCoinAmount() { return kRewardedCoinAmount.Get(); }

void PinballFinishManager::Initialize(Transform& pullDirection, float pull) {
    // DriveBalls and BurstRoutine fall back to kForward while no direction is set.
    forceDirection = pullDirection;
    force = pull;
    holder.Listen();
}

void PinballFinishManager::OnEnable() {
    isAllSpawned = isLevelEndStarted = false;
    // The pull starts weak, and GrowPull raises it only after this delay has run down, so both
    // values are read anew each time the board is enabled.
    forceMultiplier = Vars().level_end_start_gravity;
    forceIncreaseDelay = RemoteValues::LevelEndGravityDelay();
    // The finger subscription lasts as long as the component is enabled; OnFingerDown itself sorts
    // out the taps that come outside the wait.
    listening = {Input::Instance().onFingerDown.Subscribe(this, [this](const Finger&) { OnFingerDown(); }),
                 Bus().Subscribe<GameEvents::OnNextLevelLoaded>(this, [this] { StopShot(); }),
                 Bus().Subscribe<GameEvents::OnPinballDomeBroken>(this, [this] { OnPinballDomeBroken(); })};
    HideBoardParts();
}

void PinballFinishManager::HideBoardParts() {
    // Each part is optional, and a missing one is passed over. topColliders is the exception to
    // the hiding: it is switched on.
    GameObject* parts[] = {aimBall ? &aimBall->gameObject : nullptr,
                           canon ? &canon->gameObject : nullptr,
                           closeEntranceCollider.Get(),
                           inputTutorialContent.Get(),
                           tutorialHighlightBG.Get(),
                           tutorialHighlightObj ? &tutorialHighlightObj->gameObject : nullptr,
                           countdownText ? &countdownText->gameObject : nullptr};
    for (GameObject* part : parts) {
        if (part) part->SetActive(false);
    }
    if (topColliders) topColliders->SetActive(true);
}

void PinballFinishManager::OnDisable() {
    StopShot();
    for (const Subscription& subscription : listening) subscription.End();
}

void PinballFinishManager::SetLevelEndStarted(std::vector<Lease<Ball>>& finishBalls) {
    // On this early return `balls` stays unset and isLevelEndStarted false, so the physics step
    // does nothing and a broken dome is let pass.
    if (!RemoteValues::IsPinballLevelEndActive() || ChallengeLevelController::Instance()->IsLoadingPuzzleLevel())
        return;
    Hub().Holders().Hold(holder);
    // The board may have no dome. The pointer is then null, and later uses test it.
    dome = gameObject.GetComponentInChildren<PinballFinishLockedDome>();
    Send("level_end_seen", {});
    balls = &finishBalls;
    if (pinBallCameraPoint) Hub().CameraMovement().SyncForceTarget(*pinBallCameraPoint, kCameraSeconds);
    // Nothing is shot in this mode, so StartShot is not used: the start time, the countdown and
    // the event are handled here instead.
    if (!RemoteValues::IsInputPinBallActive()) {
        entry = PinballEntry::EnterInside;
        isLevelEndStarted = true;
        StartCountdown();
        startTime = Time::Now();
        Send("level_end_started", {{"ball_count", Hub().GetCollectedBallCount()}, {"end_type", EndType(entry)}});
    } else if (IsPinballTutorialCompleted()) {
        // isLevelEndStarted is still false during this delay, so taps are ignored and no ball is
        // driven until StartInputWait sets it.
        Run::AfterRealtime(this, RemoteValues::InputPinballStartCountdown(), [this] { StartInputWait(); });
    } else {
        Run::AfterRealtime(this, kTutorialDelay, [this] { StartFirstTutorial(); });
    }
}

void PinballFinishManager::StartFirstTutorial() {
    // The first tutorial needs both the dome to show and the highlight to show it with. If either
    // is missing, the wait for a tap begins at once.
    if (!dome || !tutorialHighlightObj) return StartInputWait();
    tutorialHighlightObj->SetPosition(dome->MiddlePoint());
    tutorialHighlightObj->gameObject.SetActive(true);
    tutorialHighlightObj->SetLocalScale(Vec3{0});
    tween::Scale(this, *tutorialHighlightObj, 0.7f, 0.4f);
    // The highlight stays up until the dome's routine calls back. The wait for input then starts
    // right away, while the highlight is still growing out.
    dome->DomeTutorialRoutine([this] {
        tween::Scale(this, *tutorialHighlightObj, 5, 0.6f).OnComplete([this] {
            tutorialHighlightObj->gameObject.SetActive(false);
        });
        StartInputWait();
    });
}

void PinballFinishManager::StartInputWait() {
    if (countdownText) countdownText->gameObject.SetActive(false);
    if (inputTutorialContent) inputTutorialContent->SetActive(true);
    inputWaitStartedTime = Time::Now();
    // isWaitingInput makes OnPhysicsStep show the seconds left instead of driving the balls. A tap
    // or the timer ends the wait, whichever comes first, and each clears the flag so that the
    // other finds nothing to do.
    isLevelEndStarted = isWaitingInput = true;
    inputWaitCooldown =
        tween::DelayedCall(this, RemoteValues::InputWaitCountdown(), [this] { InputWaitExpired(); }).UseRealTime(false);
}

void PinballFinishManager::OnFingerDown() {
    if (!isLevelEndStarted || !isWaitingInput) return;
    // Cleared before anything else, so a second tap returns above and cannot start a second shot.
    isWaitingInput = false;
    Bus().Fire(GameEvents::OnInputPinballActivated{aimBall});
    inputWaitCooldown.Kill();
    HideInputWait();
    if (aimBall) aimBall->gameObject.SetActive(true);
    if (canon && Vars().is_cannon_active) canon->gameObject.SetActive(true);
    if (closeEntranceCollider) closeEntranceCollider->SetActive(true);
    StartShot(PinballEntry::Aimed);
}

void PinballFinishManager::HideInputWait() {
    if (inputTutorialContent) inputTutorialContent->SetActive(false);
    if (countdownText) countdownText->gameObject.SetActive(false);
}

void PinballFinishManager::InputWaitExpired() {
    // A timer that fires after the tap ends here, so only one of the two entries is shot.
    if (!isWaitingInput) return;
    HideInputWait();
    isWaitingInput = false;
    StartShot(PinballEntry::Burst);
}

void PinballFinishManager::StartShot(PinballEntry shot) {
    // The entry is set first because both the event and the choice of routine below read it. The
    // ball count is sent before the routine starts, as the shot takes balls off the hub's count.
    entry = shot;
    startTime = Time::Now();
    Send("level_end_started", {{"ball_count", Hub().GetCollectedBallCount()}, {"end_type", EndType(entry)}});
    // Ends what is left of an earlier shot or countdown before new ones start. This has to come
    // before StartCountdown, or the new countdown would be stopped too.
    StopShot();
    CheckTutorial();
    Bus().Fire<GameEvents::OnPinballSpawnsStarted>();
    StartCountdown();
    ballSpawnRoutine = StartRoutine(entry == PinballEntry::Aimed ? AimedRoutine() : BurstRoutine());
}

void PinballFinishManager::StopShot() {
    // A closing under way is not stopped here: closeAllBallsRoutine goes on until no ball is in
    // play.
    ballSpawnRoutine.Stop();
    countdownRoutine.Stop();
}

void PinballFinishManager::StartCountdown() {
    // At most one countdown runs at a time. When it ends, the balls still in play are closed; a
    // dome that breaks earlier stops it and closes them itself.
    countdownRoutine.Stop();
    countdownRoutine = StartRoutine([this]() -> Routine {
        co_await Seconds(RemoteValues::LevelEndCountdown());
        CloseAllBalls();
    });
}

int PinballFinishManager::CalculateBallCount() {
    // Taken before the shot lowers the hub's count, and handed back to the hub in
    // OnBallsSpawnCompleted as the count from before the level end.
    startBallCount = Hub().GetCollectedBallCount();
    const PinballShot shot = PlanPinballShot(startBallCount, RemoteValues::LevelEndMaxBallSpawn());
    currentBallDamage = shot.damage;
    // The locked features listen for this and use the value for each ball that touches them, so it
    // must go out before the first ball is shot.
    Bus().Fire(GameEvents::OnBallDamageCalculated{currentBallDamage});
    return shot.count;
}

Ball* PinballFinishManager::ShootBall(Vec3 from, Vec3 direction) {
    Ball* ball = BallPooling::Instance()->SpawnBallAtPosition(from, true);
    // Both routines ignore the result. A shot without a ball still counts towards the planned
    // number and still takes its share of the hub's count, so the loops come to an end.
    if (!ball) return nullptr;
    FreeOnBoard(*ball);
    ball->body->AddForce(direction * Vars().pinball_shoot_force, ForceMode::Impulse);
    return ball;
}

Routine PinballFinishManager::AimedRoutine() {
    if (canon) canon->Play(SHOOT);
    const int count = CalculateBallCount();
    PinballCountTaker taker(currentBallDamage);
    const int perVolley = Vars().pinball_input_aimed_ball_count;
    const std::vector<float> offsets = PinballVolleyOffsets(perVolley);
    // The count is tested between volleys, so a volley once begun is fired whole. BurstRoutine
    // tests it at each ball instead.
    for (int shots = 0; shots < count;) {
        // Read again for each volley, so the player can steer while the shot goes on; the balls of
        // one volley share the same aim.
        const Vec3 aim = Hub().MovementController().AimDirection();
        const Vec3 from = aimBall ? aimBall->transform.Position() : transform.Position();
        const Vec3 right = aimBall ? aimBall->transform.Right() : kRight;
        for (const float offset : offsets) {
            ShootBall(from + right * (offset * Vars().pinball_input_aimed_ball_space), aim);
            Hub().RemoveBallCount(taker.Take());
            // The target lies behind the pivot as seen along the aim, so the pivot's forward axis
            // points against the shot.
            if (canonPivot) canonPivot->LookAt(canonPivot->Position() - aim, canonPivot->Up());
            if (++shots % 2 == 0) Hub().PlayHaptic(HapticTypes::MediumImpact);
        }
        co_await Seconds(Vars().pinball_shoot_delay);
    }
    OnBallsSpawnCompleted();
    if (canon) canon->Play(IDLE);
}

Routine PinballFinishManager::BurstRoutine() {
    // The pull starts at its limit here, which also makes GrowPull return at once for this entry.
    forceMultiplier = Vars().level_end_max_gravity;
    const int count = CalculateBallCount();
    PinballCountTaker taker(currentBallDamage);
    // With no burst points this is 0, and the balls then leave from the board's own position, one
    // to a volley. Otherwise the remote count is used, held to the points that exist.
    const int points =
        std::min(int(burstPoints.size()), AtLeastOne("pinball_burst_points_count", RemoteValues::BurstPointsCount()));
    const Vec3 onward = forceDirection ? forceDirection->Forward() : kForward;
    for (int shot = 0, volley = 0; shot < count; ++volley) {
        if (volley % 2 == 0) Hub().PlayHaptic(HapticTypes::MediumImpact);
        for (int i = 0; i < std::max(points, 1) && shot < count; ++i, ++shot) {
            ShootBall(points > 0 ? burstPoints[i]->Position() : transform.Position(), onward);
            Hub().RemoveBallCount(taker.Take());
        }
        // There is no wait after the last volley, so the shot is complete as soon as its last ball
        // is out. Five balls from two points leave as 2, 2 and 1, with two waits between them.
        if (shot < count) co_await Seconds(Vars().pinball_shoot_delay);
    }
    OnBallsSpawnCompleted();
}

void PinballFinishManager::OnBallsSpawnCompleted() {
    // Until this is set, IsRunOver holds back the end of a tapped or burst finish. A dome that
    // breaks after a finished shot brings the run through here a second time.
    isAllSpawned = true;
    // Balls that rolled in are that mode's score, and a broken dome keeps them.
    if (entry != PinballEntry::EnterInside) Hub().ClearBallCount();
    Bus().Fire<GameEvents::OnInputPinballDeactivated>();
    Hub().SetBeforeLevelEndBallCount(startBallCount);
}

void PinballFinishManager::CheckTutorial() {
    if (IsPinballTutorialCompleted()) return;
    // Half speed lasts until `done` restores it. The highlight's 1.5 seconds are game time, so it
    // stays for about 3 real seconds.
    Time::SetScale(kTutorialTimeScale);
    const auto done = [] {
        Time::SetScale(1);
        kTutorialCompleted.Set(true);
    };
    // With no highlight to wait for, `done` runs at once; otherwise time would stay at half speed.
    if (!tutorialHighlightObj) return done();
    if (tutorialHighlightBG) tutorialHighlightBG->SetActive(true);
    Highlight(this, *tutorialHighlightObj, 0.75f, kTutorialSeconds, [this, done] {
        if (tutorialHighlightBG) tutorialHighlightBG->SetActive(false);
        done();
    });
}

void PinballFinishManager::OnPhysicsStep() {
    if (!isLevelEndStarted) return;
    // Noted before IsRunOver reads it, so that a list emptied later is still known to have held a
    // ball.
    if (balls && !balls->empty()) hasSeenBalls = true;
    // EndRun clears isLevelEndStarted, so the next step returns at the top and the run ends once.
    if (IsRunOver()) return EndRun();
    if (isWaitingInput) return ShowCountdown();
    DriveBalls();
    GrowPull();
}

void PinballFinishManager::ShowCountdown() {
    if (!countdownText) return;
    const double passed = Time::Now() - inputWaitStartedTime;
    if (passed > kCountdownShownAfter) countdownText->gameObject.SetActive(true);
    // The text is kept up to date from the start but appears only after two seconds. Rounding up
    // keeps the last second at 1: a wait of 5 with 2.3 passed shows 3.
    countdownText->text = std::to_string(int(std::ceil(RemoteValues::InputWaitCountdown() - passed)));
}

void PinballFinishManager::DriveBalls() {
    const VertexPath& path = Hub().Road().path();
    const Vec3 onward = (forceDirection ? forceDirection->Forward() : kForward) * force;
    const float speedLimit = Vars().pinball_ball_speed_clamp;
    for (const Lease<Ball>& ball : *balls) {
        if (!ball || !ball->gameObject.IsActive()) continue;
        Rigidbody& body = *ball->body;
        // The force has two parts: back to the path point at the ball's distance, growing with how
        // far off it is, and onward along the board. With force 50 and a multiplier of 2, a ball
        // one unit off gets 2 towards the path and 100 onward.
        body.AddForce(forceMultiplier * (path.GetPointAtDistance(ball->distance) - body.Position() + onward));
        body.SetVelocity(ClampLength(body.Velocity(), speedLimit));
    }
}

void PinballFinishManager::GrowPull() {
    const float most = Vars().level_end_max_gravity;
    if (forceMultiplier >= most) return;
    // The delay is used up one physics step at a time before growth starts. After that the pull
    // rises by `growth` per second until it is cut off at `most`.
    if (forceIncreaseDelay > 0) {
        forceIncreaseDelay -= kPhysicsStepSeconds;
        return;
    }
    const float growth = RemoteValues::LevelEndGravityIncrease();
    forceMultiplier = std::min(forceMultiplier + growth * kPhysicsStepSeconds, most);
}

// A list that an exit emptied still ends the run, once it has held a ball. The aimed finish waits for its shot: the
// balls that roll in before the tap are closed as they come.
bool PinballFinishManager::IsRunOver() const {
    if (!balls || (RemoteValues::IsInputPinBallActive() && !isAllSpawned)) return false;
    const bool anyInPlay =
        std::ranges::any_of(*balls, [](const Lease<Ball>& ball) { return ball && ball->gameObject.IsActive(); });
    return !anyInPlay && (hasSeenBalls || !balls->empty());
}

void PinballFinishManager::EndRun() {
    // Stops the physics work at once, while the popup delay still runs. The countdown is left
    // alone: if it fires later with no ball in play, the closing routine ends straight away.
    isLevelEndStarted = isWaitingInput = false;
    inputWaitCooldown.Kill();
    Send("level_end_completed", {{"time_spent", Time::Now() - startTime}});
    Run::AfterRealtime(this, RemoteValues::LevelEndPopupDelay(), [this] { LevelComplete(); });
}

void PinballFinishManager::CloseAllBalls() {
    closeAllBallsRoutine.Stop();
    closeAllBallsRoutine = StartRoutine(CloseAllBallsRoutine());
}

// Balls that still roll in while it closes are closed too, so that the run comes to an end.
Routine PinballFinishManager::CloseAllBallsRoutine() {
    while (AnyBallInPlay()) {
        co_await NextPhysicsStep();
        for (const Lease<Ball>& ball : *balls) {
            // The balls are frozen together first and then taken out one per physics step, so they
            // stand still while they wait their turn.
            if (ball && ball->gameObject.IsActive()) ball->SetIsKinematic(true);
        }
        co_await NextPhysicsStep();
        co_await NextPhysicsStep();
        // Walking from the back with the size checked again allows for a list that shrinks during
        // the waits: if it drops from 10 to 6, the indices 9 to 6 are passed over.
        for (size_t i = balls->size(); i-- > 0;) {
            if (i >= balls->size()) continue;
            Ball* ball = (*balls)[i].Get();
            if (!ball || !ball->gameObject.IsActive()) continue;
            ball->TakeOutOfPlay();
            Bus().Fire(GameEvents::OnBallClosedLevelEnd{ball});
            // A closed ball still counts against the dome, so the dome can break during the
            // closing as well as from a touch.
            if (dome) dome->TakeDamage(currentBallDamage);
            co_await NextPhysicsStep();
        }
    }
}

bool PinballFinishManager::AnyBallInPlay() const {
    return balls &&
           std::ranges::any_of(*balls, [](const Lease<Ball>& ball) { return ball && ball->gameObject.IsActive(); });
}

void PinballFinishManager::OnPinballDomeBroken() {
    // The event comes over the bus, so a manager whose level end has not begun must let it pass.
    if (!balls) return;
    isPinballDomeBroken = true;
    StopShot();
    OnBallsSpawnCompleted();
    // The run is not ended here. Closing the balls lets IsRunOver turn true, and the usual path
    // through EndRun then finds isPinballDomeBroken and pays the prize.
    CloseAllBalls();
    if (canon) canon->Play(IDLE);
}

void PinballFinishManager::LevelComplete() {
    if (!isPinballDomeBroken) return CompleteLevel();
    Run::After(this, kRewardDelay, [this] { GiveReward(); });
}

void PinballFinishManager::GiveReward() {
    const PinballReward reward =
        ChoosePinballReward(RemoteValues::PinBallRewardIDList(), RewardedCoinAmount(), [](const std::string& id) {
            SkinValue* skin = SkinContainer::Instance().GetSkin(id);
            // An unknown skin and an owned one both give null, which makes the walk go on to the
            // next entry.
            return skin && !ShopPrefManager::IsBallSkinPurchased(id) ? skin : nullptr;
        });
    // Stored before the prize is shown, so a coin entry counts as paid from here on.
    kRewardedCoinAmount.Set(reward.paidCoinEntries);
    // Each branch below hands this on with its event, and the level is completed only once it is
    // called.
    const auto finish = [this] { Run::After(this, kFinishDelay, [this] { CompleteLevel(); }); };
    if (reward.skin && RemoteValues::NewShopActive()) {
        Bus().Fire(GameEvents::OnNewSkinAvailable{reward.skin, false, finish, "", true});
        return LevelEndPopups::Open(LevelEndPopup::SkinPrize);
    }
    if (reward.skin) {
        Bus().Fire(GameEvents::OnOldShopSkinAvailable{reward.skin, false, finish});
        return onNewSkinAvailable.Emit();
    }
    Bus().Fire(GameEvents::OnClaimableRewardAvailable{reward.coins, !Vars().is_new_economy_remotes_on, finish});
    LevelEndPopups::Open(LevelEndPopup::CoinPrize);
}

void PinballFinishManager::CompleteLevel() {
    // Fired ahead of the hub's call: on it the locked features store their hit points, and a
    // broken dome moves the level end index on.
    Bus().Fire<GameEvents::OnPinballLevelEndCompleted>();
    Hub().LevelCompleted();
}

}  // namespace vorrkal
