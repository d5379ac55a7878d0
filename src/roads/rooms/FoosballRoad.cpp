/*
 * Runs a table football room in three parts: a bar of swinging figures, a goalkeeper who follows
 * the shot, and the road that ties them together. A ball that is not a clone enters, is moved to
 * the kick-off point and becomes the one to aim, while the keeper starts tracking its line. A
 * figure that touches a ball carries it in slow motion to a target point, and a goal ends the
 * round and pays out new balls. The bar pauses the throw watch during a carry, and either the end
 * of the carry or the goal resumes it. Time scale, holder and input lock are taken and given back
 * in pairs.
 */
#include "roads/rooms/FoosballRoad.h"

#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/util/Extensions.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "services/remote/ConfigVars.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/balls/CustomBall.h"
#include "session/camera/CameraMovement.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/IndicatorHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

constexpr float kMostKeeperSpeed = 100, kMostMotionSeconds = 60;
constexpr int kMostSpawnBalls = 500;

BallContainer& Registry() { return BallContainer::Instance(); }

/// The costume of a ball rides on it, or follows it again.
void PinSkin(Ball& ball, bool isPinned) {
    // A ball of another type has no costume to pin, so it is left alone.
    auto* custom = dynamic_cast<CustomBall*>(&ball);
    if (!custom) return;
    custom->SetUpdateSkin(!isPinned);
    if (!isPinned) return;
    custom->Skin().SetParent(ball.transform);
    custom->Skin().SetLocalPosition({});
}

void Stop(Ball& ball) {
    ball.Body().SetVelocity({});
    ball.Body().SetAngularVelocity({});
}

/// A bar whose cycle has no length would loop without end, and one with a negative pause would never start.
FoosballBarData Sound(FoosballBarData data, const FoosballMotion& fallback) {
    // A NaN fails both comparisons and so counts as out of range.
    const auto within = [](float value, float least) { return value >= least && value <= kMostMotionSeconds; };
    // The cycle has to last 0.05 to 60 seconds and the pause 0 to 60. If either is out, both are
    // replaced: a cycle of 0.02 with a good pause of 1 loses the pause too, while the steps and
    // positions are kept.
    if (within(data.motion.MotionTotalDuration, 0.05f) && within(data.motion.MotionWaitDuration, 0)) return data;
    ReportBadValue("foosball bar settings", "the motion's durations are out of range");
    data.motion.MotionTotalDuration = fallback.MotionTotalDuration;
    data.motion.MotionWaitDuration = fallback.MotionWaitDuration;
    return data;
}

}  // namespace

// The bar ---------------------------------------------------------------------------------------------------------

void FoosballTeammateTrigger::OnEnable() { foosballBar = GetComponentInParent<FoosballBar>(); }

// Other colliders than balls may touch a figure. The bar decides whether the touch starts a carry.
void FoosballTeammateTrigger::OnTriggerEnter(Collider& other) {
    if (foosballBar && BallOf(other)) foosballBar->OnBallTouched(other.gameObject);
}

void FoosballBar::OnDisable() {
    StopMotion();
    // A carry cut short must not leave the game in slow motion.
    if (carry.IsActive()) Time::SetScale(1);
    carry.Kill();
}

// Recorded before any slide moves the figures, since these are the positions a bar without
// settings returns to.
void FoosballBar::OnCreate() {
    for (const auto& teammate : teammates) defaultLocalPositions.push_back(teammate->MoveTransform->LocalPosition());
}

std::string FoosballBar::GetData() {
    // Empty references are dropped first, because the loop below reads each figure.
    std::erase_if(teammates, [](const auto& teammate) { return !teammate; });
    FoosballBarData data{motion};
    for (const auto& teammate : teammates) {
        // Hidden figures are left out, so the number of positions saved is the number of figures
        // shown when the text is loaded.
        if (teammate->gameObject.IsActiveSelf())
            data.TeammatesLocalPositions.push_back(teammate->transform.LocalPosition());
    }
    return ToJsonText(data);
}

void FoosballBar::SetData(const std::string& text) {
    // A text without positions keeps the template's figures; an empty list of them takes every figure off.
    const FoosballBarData fallback{motion, defaultLocalPositions};
    // The motion in use now is the fallback, both for text that cannot be read and for durations
    // out of range.
    lastData = Sound(TryJson("foosball bar settings", text, fallback).value_or(fallback), motion);
    motion = lastData->motion;
    StartMotion();
}

// The index has to belong to a placed figure, or at() throws. StartMotion keeps to this by
// skipping the figures that SetDefaults has hidden.
Vec3 FoosballBar::BasePosition(size_t index) const {
    if (lastData) return lastData->TeammatesLocalPositions.at(index);
    return defaultLocalPositions.at(index);
}

void FoosballBar::SetDefaults() {
    for (size_t i = 0; i < teammates.size(); ++i) {
        FoosballTeammate& teammate = *teammates[i];
        // Positions go to the figures in order. With 4 figures and 3 positions, figures 0 to 2 are
        // shown and figure 3 is hidden.
        const bool isPlaced = !lastData || i < lastData->TeammatesLocalPositions.size();
        teammate.gameObject.SetActive(isPlaced);
        if (!isPlaced) continue;
        teammate.MoveTransform->SetLocalPosition(BasePosition(i));
        teammate.RotateTransform->SetLocalEulerAngles(kDefaultEuler);
    }
    // A cycle may have been cut off during its pause, with the colliders still off.
    SetCollidersEnabled(true);
}

void FoosballBar::SetCollidersEnabled(bool enabled) {
    for (const auto& teammate : teammates) teammate->GoalCollider->SetEnabled(enabled);
}

// The pending switch-on is cancelled along with the cycles, so a run left from the old motion
// cannot act on the new one.
void FoosballBar::StopMotion() {
    colliderRun.Abort();
    for (const Sequence& cycle : motionSeqs) cycle.Kill();
    motionSeqs.clear();
}

// The old cycles have to end before the figures are put in place, or they would go on moving them.
// The new ones then start from the rest pose.
void FoosballBar::StartMotion() {
    StopMotion();
    SetDefaults();
    for (size_t i = 0; i < teammates.size(); ++i) {
        if (!teammates[i]->gameObject.IsActiveSelf()) continue;
        AddSwing(*teammates[i]);
        AddSlide(*teammates[i], BasePosition(i));
    }
}

// Both steps are measured from the rest angle and not from each other. With a pause of 1 and a
// total of 2, the figure waits 1 second, swings for 1, swings again for 1 and repeats every 3
// seconds.
void FoosballBar::AddSwing(FoosballTeammate& teammate) {
    const float half = motion.MotionTotalDuration / 2;
    Transform& part = *teammate.RotateTransform;
    const auto swing = [&](float step) {
        return tween::LocalRotate(this, part, kDefaultEuler - Vec3{step, 0, 0}, half, RotateMode::Beyond360)
            .SetEase(Ease::Linear);
    };
    motionSeqs.push_back(tween::NewSequence(this)
                             .AppendInterval(motion.MotionWaitDuration)
                             .Append(swing(motion.MotionFirstStep))
                             .Append(swing(motion.MotionSecondStep))
                             .AppendCallback([this] {
                                 // The figures rest through the pause that begins the next swing.
                                 SetCollidersEnabled(false);
                                 // Each shown figure runs this callback at the end of its cycle,
                                 // and they share one run. Cancelling the last one leaves a single
                                 // switch-on pending.
                                 colliderRun.Abort();
                                 colliderRun =
                                     Run::After(this, motion.MotionWaitDuration, [this] { SetCollidersEnabled(true); });
                             }));
    motionSeqs.back().SetLoops(-1);
}

// Uses the same pause and halves as AddSwing, so slide and swing stay in step. From a base x of 1,
// steps of 2 and -2 lead to 3 and then to -1.
void FoosballBar::AddSlide(FoosballTeammate& teammate, Vec3 base) {
    const float half = motion.MotionTotalDuration / 2;
    Transform& part = *teammate.MoveTransform;
    motionSeqs.push_back(
        tween::NewSequence(this)
            .AppendInterval(motion.MotionWaitDuration)
            .Append(tween::LocalMove(this, part, base + Vec3{motion.MoveFirstStep, 0, 0}, half).SetEase(Ease::Linear))
            .Append(
                tween::LocalMove(this, part, base + Vec3{motion.MoveSecondStep, 0, 0}, half).SetEase(Ease::Linear)));
    motionSeqs.back().SetLoops(-1);
}

// On a tie the earlier point wins, because only a greater distance replaces it. Carry needs a
// target, so an empty list throws.
Transform& FoosballBar::FarthestTarget(Vec3 from) const {
    Transform* farthest = nullptr;
    for (const auto& point : targetPoints) {
        if (!farthest || Distance(point->Position(), from) > Distance(farthest->Position(), from))
            farthest = point.Get();
    }
    if (!farthest) throw std::logic_error("A foosball bar needs a target point");
    return *farthest;
}

// One carry at a time: a touch during a carry is ignored, or a second path and time change would
// overlap the first.
void FoosballBar::OnBallTouched(GameObject& touched) {
    Ball* ball = touched.GetComponentInParent<Ball>();
    if (!ball || carry.IsActive()) return;
    Bus().Fire(GameEvents::OnChangeThrowAction{.active = false});
    // Remembers that this bar paused the watch, so that ResumeThrowWatch fires only after a pause.
    hasStoppedWatch = true;
    Carry(*ball);
}

void FoosballBar::Carry(Ball& ball) {
    ball.SetFree(true);
    ball.Body().SetVelocity({});
    fireEffect->transform.SetParent(ball.transform);
    fireEffect->transform.SetLocalPosition({});
    fireEffect->gameObject.SetActive(true);
    fireEffect->Play();

    const Transform& target = FarthestTarget(ball.transform.Position());
    Time::SetScale(kCarryTimeScale);
    const Vec3 from = ball.transform.Position(), to = target.Position();
    // The curve bends to the side the target lies on, and a target at exactly x 0 counts as left.
    // From (0, 0, 0) to (0, 0, 10), with right along x and an amount of 3, a target on the right
    // bends the path through (3, 0, 5).
    const Vec3 side = target.LocalPosition().x > 0 ? transform.Right() : -transform.Right();
    const Vec3 bulge = (from + to) / 2.f + side * extraGoalDirectionAmount;
    carry = tween::Path(this, ball.transform, {bulge, to}, kCarrySeconds, PathType::CatmullRom)
                .SetEase(Ease::Linear)
                .OnComplete([this] { EndCarry(); });
}

// The effect is taken off the ball, so it does not depend on what becomes of the ball later.
void FoosballBar::EndCarry() {
    Time::SetScale(1);
    fireEffect->transform.SetParent(transform.Parent());
    fireEffect->gameObject.SetActive(false);
    ResumeThrowWatch();
}

// Called at the end of a carry and at a goal, in whichever order they come. Clearing the flag
// makes the second call do nothing.
void FoosballBar::ResumeThrowWatch() {
    if (std::exchange(hasStoppedWatch, false)) Bus().Fire(GameEvents::OnChangeThrowAction{.active = true});
}

// The keeper ------------------------------------------------------------------------------------------------------

void FoosballGoalkeeper::Initialize(FoosballRoad& owner) {
    road = owner;
    // The keeper's middle position: each action starts from it, and kReach is measured from it.
    initPosition = goalkeeperStartPoint->LocalPosition();
    keeperPath.clear();
    speed = WithinOr("foosball_goalkeeper_speed", ConfigVars::Instance().foosball_goalkeeper_speed, 0.f,
                     kMostKeeperSpeed, 8.f);
}

// The aim marker leads the keeper until the throw is heard, then the ball's own course does.
void FoosballGoalkeeper::StartAction(Ball& ball) {
    playerBall = Lease(ball);
    isActive = true;
    ballThrowed = false;
    keeperPath.clear();
    throwListener.Renew();
    Bus().Subscribe<GameEvents::OnBallThrowed>(throwListener, [this] { ballThrowed = true; });
    goalkeeperStartPoint->SetLocalPosition(initPosition);
    transform.SetLocalPosition(initPosition);
    targetIntersectionPoint = transform.Position();
    // The path holds at least one point from here on: Queue adds one after each removal, and
    // OnPhysicsStep removes one only when others are left.
    keeperPath.push_back(targetIntersectionPoint);
}

void FoosballGoalkeeper::StopAction() {
    // Renewed without a new subscription, so throws are no longer heard while the keeper is idle.
    throwListener.Renew();
    isActive = false;
}

// Gives the line the keeper should block, or false when there is none: an aim pointing away from
// the goal, or a thrown ball that is gone.
bool FoosballGoalkeeper::LineToTest(Vec3& point, Vec3& direction) const {
    if (!ballThrowed) {
        // The aim line runs from its marker behind the ball through the ball.
        const IndicatorHandler& aim = Hub().IndicatorHandler();
        point = aim.transform.Position();
        direction = Normalized(WithY(point - aim.indicator->Position(), 0));
        return glm::dot(direction, goalLine->Position() - point) >= 0;
    }
    if (!playerBall) return false;
    // The ball's course, on the goal line's level, so that the two lines meet while the ball rolls.
    const float height = goalLine->Position().y;
    point = WithY(playerBall->transform.Position(), height);
    const Vec3 velocity = WithY(playerBall->Body().Velocity(), 0);
    // A ball that hardly moves gets a zero direction, since normalizing a zero velocity would give
    // NaN.
    direction = Length(velocity) < 1e-5f ? Vec3{} : Normalized(velocity);
    return true;
}

void FoosballGoalkeeper::OnUpdate() {
    Vec3 point, direction, meeting;
    if (!isActive || !LineToTest(point, direction)) return;
    if (!Extensions::LineLineIntersection(meeting, point, direction, goalLine->Position(), goalLine->Forward())) return;
    // The start point serves as a measuring marker: set in world space, it is read back in local
    // space, where the limits apply.
    goalkeeperStartPoint->SetPosition(meeting);
    Vec3 local = goalkeeperStartPoint->LocalPosition();
    // With a start at x 0 and a reach of 2, a meeting point at 5 becomes 2. Height is kept too, so
    // the keeper slides without rising.
    local.x = std::clamp(local.x, initPosition.x - kReach, initPosition.x + kReach);
    local.y = initPosition.y;
    goalkeeperStartPoint->SetLocalPosition(local);
    Queue(goalkeeperStartPoint->Position());
}

// Points closer than radius to the last one are skipped, so small shakes of the aim do not fill
// the path. When it is full the oldest point goes, which limits how far the keeper lags behind.
void FoosballGoalkeeper::Queue(Vec3 point) {
    if (!keeperPath.empty() && Distance(point, keeperPath.back()) < radius) return;
    if (int(keeperPath.size()) >= maxKeeperPathCount) keeperPath.pop_front();
    keeperPath.push_back(point);
}

void FoosballGoalkeeper::OnPhysicsStep() {
    if (!isActive || keeperPath.empty()) return;
    // The next point is taken only when the current one is reached, so the keeper walks the path
    // and does not cut across to the newest point.
    if (Distance(transform.Position(), targetIntersectionPoint) < 0.01f) {
        if (keeperPath.size() > 1) keeperPath.pop_front();
        targetIntersectionPoint = keeperPath.front();
    }
    const Vec3 at = transform.Position(), way = targetIntersectionPoint - at;
    const float step = speed * Time::Delta();
    // At speed 8 and a step of 0.02 seconds he moves 0.16. A nearer target is taken exactly, so he
    // does not overshoot and shake around it.
    transform.SetPosition(Length(way) <= step ? targetIntersectionPoint : at + Normalized(way) * step);
}

// The room --------------------------------------------------------------------------------------------------------

void FoosballRoad::OnCreate() {
    ballEnterCollider->TriggerEntered().Subscribe(this, [this](Collider& other) { OnBallEnter(other); });
    goalCollider->TriggerEntered().Subscribe(this, [this](Collider& other) { OnGoal(other); });
    goalkeeper->Initialize(*this);
}

std::string FoosballRoad::GetData() const {
    return ToJsonText(FoosballRoadData{spawnBallCount, foosballBar->GetData()});
}

void FoosballRoad::SetData(const std::string& data) {
    // The raw text is kept because ResetItem applies it again.
    roadData = data;
    const FoosballRoadData fallback{.SpawnBallCount = spawnBallCount};
    const FoosballRoadData settings = ReadNeededSettings("foosball settings", data, fallback);
    // Between 0 and 500 balls are accepted, and 20 is used for anything else.
    spawnBallCount = WithinOr("foosball SpawnBallCount", settings.SpawnBallCount, 0, kMostSpawnBalls, 20);
    foosballBar->SetData(settings.FoosballBarData);
}

void FoosballRoad::OnBallEnter(Collider& other) {
    Ball* ball = BallOf(other);
    if (!ball || ball->IsCloneBall()) return;
    // While a round is running, another ball only puts the balls to sleep and does not start a
    // second takeover.
    if (isActive) return Registry().SleepBalls(false);

    Bus().Fire<GameEvents::OnCloneRaised>();
    isActive = true;
    Hub().Holders().Hold(*this);
    Registry().SleepBalls(false);
    Hub().MovementController().LockManuelInput();
    Hub().IndicatorHandler().SetCanShow(false);
    // The player ball is named first, because the removal after it is not told which ball to
    // spare.
    Registry().SetPlayerBall(ball, false);
    Registry().RemoveAllBallsExcept();

    Stop(*ball);
    PinSkin(*ball, true);
    tween::Move(this, ball->transform, playerBallPoint->Position(), kKickOffSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, entered = Lease(*ball)] {
            if (entered) KickOff(*entered);
        });

    Hub().CameraMovement().SetSecondaryTarget(*cameraPoint, false, false, 0);
    // Starts during the move to the kick-off point, so the keeper is ready before the player can
    // throw.
    goalkeeper->StartAction(*ball);
    Bus().Fire<GameEvents::OnFoosballEntered>();
}

// Undoes the takeover once the ball is in place. It is stopped again to lose any speed gained on
// the way, before it is offered for aiming.
void FoosballRoad::KickOff(Ball& ball) {
    PinSkin(ball, false);
    Registry().AddBall(ball, false);
    Hub().MovementController().UnLockManuelInput();
    Stop(ball);
    Registry().SetBallValues(ball);
    Hub().IndicatorHandler().SetCanShow(true);
    // Shows the aim line on the ball, and tells everyone that it is the one to aim.
    Hub().MovementController().OnSelectedBall(ball, false);
}

void FoosballRoad::OnGoal(Collider& other) {
    const Ball* ball = BallOf(other);
    // Clearing isActive below makes the first goal the only one of the round, so a ball that
    // bounces back in pays nothing.
    if (!isActive || !ball || ball->IsCloneBall()) return;
    goalkeeper->StopAction();
    isActive = false;
    Hub().Holders().Release(*this);
    BallPooling::Instance()->SpawnBallsAtPosition(spawnBallCount, ballSpawnPoint->Position(), ballSpawnPoint->Forward(),
                                                  true, false);
    Hub().CameraMovement().SetSecondaryTargetNull();
    for (const auto& confetti : confettis) confetti->Play();
    Bus().Fire<GameEvents::OnFoosballExited>();
    // The goal hands the throw back, and its balls are the throw's pop: their rest offers the next aim.
    foosballBar->ResumeThrowWatch();
    Bus().Fire<GameEvents::OnCloneRaised>();
}

// Loading the stored settings also restarts the bar's motion. The keeper returns to his start only
// if there is a player ball to follow, and otherwise stays idle.
void FoosballRoad::ResetItem() {
    SetData(roadData);
    goalkeeper->StopAction();
    if (Ball* ball = Registry().GetPlayerBall()) goalkeeper->StartAction(*ball);
}

}  // namespace vorrkal
