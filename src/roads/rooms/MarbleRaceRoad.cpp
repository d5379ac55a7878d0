/*
 * Runs a single race between the first ball to enter the track and the rival balls set out when
 * the road starts. OnEnter takes the player's input away and moves that ball to the start line;
 * the throw event then launches the racers and sets ballThrowed, which switches on the per-step
 * work. From there playerClampSpeed is the racer's speed: taps raise it, a delayed tween lowers
 * it, and OnPhysicsStep imposes it on the body. exitedBallCount is both the place of the ball now
 * finishing and the mark that a race has been run, so OnExit raises it last.
 */
#include "roads/rooms/MarbleRaceRoad.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/text/WorldText.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/log/TamberLogger.h"
#include "foundation/util/Extensions.h"
#include "foundation/util/TriggerExtensions.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "level/triggers/CameraTrigger.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/remote/ConfigVars.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/balls/CustomBall.h"
#include "session/camera/CameraMovement.h"
#include "session/camera/Follower.h"
#include "session/effects/CameraBillboard.h"
#include "session/effects/ShadowController.h"
#include "session/hub/GameStatusHandler.h"
#include "session/skins/SkinContainer.h"
#include "session/throwing/IndicatorHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

using E = GameEvents;

// Upper bounds for the remote values: a speed above 200 or a tap time above 10 seconds is refused.
constexpr float kMostSpeed = 200, kMostSeconds = 10;

BallContainer& Registry() { return BallContainer::Instance(); }
MovementController& Aim() { return Hub().MovementController(); }

// Both ends count as usable; the finiteness test turns away NaN and infinity.
bool IsUsable(float value, float least, float most) { return std::isfinite(value) && value >= least && value <= most; }

/// Three speeds that must rise from the lowest to the highest, or else all three take their defaults.
void CheckSpeeds(MarbleRaceTuning& tuning, const MarbleRaceTuning& defaults) {
    // Zero passes the range test, so the lowest speed needs its own test above 0. Equal speeds
    // pass: 10, 10, 10 is kept, while 10, 30, 25 is refused.
    const bool isUsable = IsUsable(tuning.throwSpeedMin, 0, kMostSpeed) &&
                          IsUsable(tuning.throwSpeedMid, 0, kMostSpeed) &&
                          IsUsable(tuning.throwSpeedMax, 0, kMostSpeed) && tuning.throwSpeedMin > 0 &&
                          tuning.throwSpeedMin <= tuning.throwSpeedMid && tuning.throwSpeedMid <= tuning.throwSpeedMax;
    if (isUsable) return;
    ReportBadValue("marbleRace_throwSpeed_min, _mid, _max",
                   fmt::format("{}, {}, {} do not rise from above 0 to at most {}", tuning.throwSpeedMin,
                               tuning.throwSpeedMid, tuning.throwSpeedMax, kMostSpeed));
    // The three are replaced together, because a default beside a remote value could break the
    // order again, such as a remote lowest of 30 under the default highest of 25.
    tuning.throwSpeedMin = defaults.throwSpeedMin;
    tuning.throwSpeedMid = defaults.throwSpeedMid;
    tuning.throwSpeedMax = defaults.throwSpeedMax;
}

// The range for the highest speed starts at the lowest, so one test covers the order too: 18 and
// 12 are refused and become 15 and 23. OnThrow draws each rival's push between the two and needs
// them in order.
void CheckAiSpeeds(MarbleRaceTuning& tuning, const MarbleRaceTuning& defaults) {
    if (IsUsable(tuning.aiMinSpeed, 0, kMostSpeed) && IsUsable(tuning.aiMaxSpeed, tuning.aiMinSpeed, kMostSpeed))
        return;
    ReportBadValue(
        "marbleRace_ui_ai_minSpeed, _maxSpeed",
        fmt::format("{}, {} do not rise from 0 to at most {}", tuning.aiMinSpeed, tuning.aiMaxSpeed, kMostSpeed));
    tuning.aiMinSpeed = defaults.aiMinSpeed;
    tuning.aiMaxSpeed = defaults.aiMaxSpeed;
}

/// The green band lies inside the grey one, and both inside the bar.
void CheckAreas(MarbleRaceTuning& tuning, const MarbleRaceTuning& defaults) {
    // The grey share is the upper bound for the green one: 0.3 with 0.1 passes, 0.2 with 0.5 puts
    // both back to their defaults.
    if (IsUsable(tuning.midAreaShare, 0, 1) && IsUsable(tuning.maxAreaShare, 0, tuning.midAreaShare)) return;
    ReportBadValue(
        "marbleRace_ui_midArea_percentage, _maxArea_percentage",
        fmt::format("{}, {} are not a band within a band of the bar", tuning.midAreaShare, tuning.maxAreaShare));
    tuning.midAreaShare = defaults.midAreaShare;
    tuning.maxAreaShare = defaults.maxAreaShare;
}

/// A direction in the world, in the ball's own space with its scale, as its impulse is given there.
Vec3 IntoOwnSpace(const Transform& transform, Vec3 direction) {
    // Subtracting the transformed origin cancels the ball's position and leaves rotation and
    // scale, so a ball at scale 0.5 gets a vector twice as long.
    const Vec3 origin = transform.Position();
    return transform.InverseTransformPoint(origin + direction) - transform.InverseTransformPoint(origin);
}

/// Every skin but the current one, or the current one alone when there is no other.
std::vector<SkinValue*> RivalSkins() {
    const SkinValue& current = SkinContainer::Instance().GetCurrentSkinValue();
    std::vector<SkinValue*> skins;
    for (SkinValue* skin : SkinContainer::Instance().SkinValues()) {
        if (skin->itemID != current.itemID && !skin->BallPrefabs.empty()) skins.push_back(skin);
    }
    // The list must not stay empty: DealSkins would then deal nothing, and SpawnAiBalls indexes
    // one skin for each starting point.
    if (skins.empty()) skins.push_back(&SkinContainer::Instance().GetCurrentSkinValue());
    return skins;
}

}  // namespace

// Picks leave a working copy that is refilled when it runs out: five from three skins gives all
// three once, then two different ones from a fresh copy. An empty `skins` returns an empty list
// instead of looping forever.
std::vector<SkinValue*> DealSkins(const std::vector<SkinValue*>& skins, size_t count) {
    std::vector<SkinValue*> dealt, candidates;
    while (dealt.size() < count && !skins.empty()) {
        if (candidates.empty()) candidates = skins;
        const auto picked = candidates.begin() + Random().Range(0, int(candidates.size()));
        dealt.push_back(*picked);
        candidates.erase(picked);
    }
    return dealt;
}

MarbleRaceTuning MarbleRaceTuning::Read() {
    const ConfigVars& vars = ConfigVars::Instance();
    const MarbleRaceTuning defaults;
    // The values are matched to the fields by position, so this order must follow the struct:
    // highest, middle, lowest. The throw speeds, rival speeds and bar shares go in raw, because
    // they can be judged only against one another, in the three checks below.
    MarbleRaceTuning tuning{
        vars.marbleRace_throwSpeed_max,
        vars.marbleRace_throwSpeed_mid,
        vars.marbleRace_throwSpeed_min,
        WithinOr("marbleRace_tap_add_speed", vars.marbleRace_tap_add_speed, 0.f, kMostSpeed, defaults.tapAddSpeed),
        WithinOr("marbleRace_tap_decrease_waitTime", vars.marbleRace_tap_decrease_waitTime, 0.f, kMostSeconds,
                 defaults.tapDecreaseWait),
        WithinOr("marbleRace_tap_decrease_completeDuration", vars.marbleRace_tap_decrease_completeDuration, 0.f,
                 kMostSeconds, defaults.tapDecreaseDuration),
        vars.marbleRace_ui_ai_minSpeed,
        vars.marbleRace_ui_ai_maxSpeed,
        vars.marbleRace_ui_midArea_percentage,
        vars.marbleRace_ui_maxArea_percentage};
    CheckSpeeds(tuning, defaults);
    CheckAiSpeeds(tuning, defaults);
    CheckAreas(tuning, defaults);
    return tuning;
}

float MarbleRaceTuning::SpeedShare(float speed) const {
    // Keeps Remap from dividing by a zero span. With 10 and 25 as the ends, 17.5 gives 0.5.
    if (throwSpeedMax <= throwSpeedMin) return 0;
    return Extensions::Remap(speed, throwSpeedMin, throwSpeedMax, 0, 1);
}

float MarbleRaceTuning::ThrowSpeed(bool isInGrey, bool isInGreen) const {
    // Green is asked first because it lies inside the grey band, so a needle there may have both
    // flags set.
    return isInGreen ? throwSpeedMax : isInGrey ? throwSpeedMid : throwSpeedMin;
}

std::string MarbleRaceRoad::GetData() const {
    // The camera trigger is asked for its present settings rather than taking the text last loaded
    // into `data`; without a trigger the text is empty.
    MarbleRaceRoadData current{prizes, cameraTrigger ? cameraTrigger->GetData() : std::string()};
    return ToJsonText(current);
}

void MarbleRaceRoad::SetData(const std::string& text) {
    data = ReadItemSettings(text, MarbleRaceRoadData{prizes});
    prizes = data.Prizes;
    // There is one place more than there are rivals, for the racer: three points make four places.
    // A mismatch is logged and loading goes on.
    if (prizes.size() != aiPlayerPoints.size() + 1)
        TamberLogger::Log(fmt::format("marble race: {} prizes for {} places; a missing place takes the nearest",
                                      prizes.size(), aiPlayerPoints.size() + 1),
                          LogEnvironment::Development, LogType::Warning);
    if (!data.CameraTriggerData.empty() && cameraTrigger) cameraTrigger->SetData(data.CameraTriggerData);
    ShowPrizes();
}

// The floor of 0 keeps a negative entry off the board and out of the number of balls to spawn.
int MarbleRaceRoad::PrizeFor(int place) const { return std::max(0, NearestEntry("marble race Prizes", prizes, place)); }

void MarbleRaceRoad::ShowPrizes() {
    for (size_t i = 0; i < prizeTexts.size(); ++i) {
        if (prizeTexts[i]) prizeTexts[i]->text = fmt::format("{}", PrizeFor(int(i)));
    }
}

void MarbleRaceRoad::OnStart() {
    tuning = MarbleRaceTuning::Read();
    if (auto* billboard = crownTransform->gameObject.GetComponent<CameraBillboard>()) {
        crownBillboard = *billboard;
        billboard->Initialize(&Hub().CameraMovement().MainCamera());
    }
    crownTransform->gameObject.SetActive(false);
    Extensions::AddTriggerListener(*ballEnterCollider, CollisionType::Enter, this,
                                   [this](Collider& other) { OnEnter(other); });
    // The finish listens for Enter as well, so a ball is placed when it touches this collider, not
    // when it leaves it.
    Extensions::AddTriggerListener(*ballExitCollider, CollisionType::Enter, this,
                                   [this](Collider& other) { OnExit(other); });
    SpawnAiBalls();
    // Until a throw sets the real speed, CurrentPlayerSpeedClamp reports the highest one.
    playerClampSpeed = tuning.throwSpeedMax;
}

void MarbleRaceRoad::SpawnAiBalls() {
    const std::vector<SkinValue*> skins = DealSkins(RivalSkins(), aiPlayerPoints.size());
    for (size_t i = 0; i < aiPlayerPoints.size(); ++i) {
        Ball& ball =
            BallPooling::Instance()->SpawnBallAtPositionWithSkin(aiPlayerPoints[i]->Position(), *skins[i], true);
        // Kinematic balls stay on their starting points whatever touches them; PrepareForRace
        // frees them once a racer has entered.
        ball.SetIsKinematic(true);
        ShadowController::Instance()->Add(ball.VisibleTransform());
        // Custom balls are kept in a second list as well, since OnPhysicsStep has to update their
        // movement itself.
        if (auto* custom = dynamic_cast<CustomBall*>(&ball)) customBalls.emplace_back(*custom);
        aiBalls.emplace_back(ball);
    }
}

// Balls are compared by address. An empty lease yields null and so matches nothing.
bool MarbleRaceRoad::IsRacer(const Ball& ball) const {
    return &ball == playerBall.Get() ||
           std::ranges::any_of(aiBalls, [&](const Lease<Ball>& ai) { return ai.Get() == &ball; });
}

void MarbleRaceRoad::OnEnter(Collider& other) {
    Ball* ball = BallOf(other);
    if (!ball || ball->IsCloneBall()) return;
    // isActive turns balls away during the race, and exitedBallCount, which stays above 0 after
    // the first finish, turns them away afterwards.
    if (isActive || exitedBallCount > 0) {
        // The race is run once; whatever follows the racer waits where it is.
        ball->Sleep();
        return;
    }
    isActive = true;
    tapHeard = Bus().Subscribe<E::OnMarbleRaceTap>(this, [this] { OnTap(); });
    throwHeard = Bus().Subscribe<E::OnMarbleRaceThrowBall>(
        this, [this](const E::OnMarbleRaceThrowBall& thrown) { OnThrow(thrown.Speed); });
    Bus().Fire<E::OnMarbleRaceEntered>();
    WakeAiBalls();
    Bus().Fire<GameEvents::OnCloneRaised>();
    exitedBallCount = 0;
    Hub().Holders().Hold(*this);
    TakeRacer(*ball);
}

void MarbleRaceRoad::WakeAiBalls() {
    // Undoes what SpawnAiBalls set up for waiting, the shadow and the kinematic state. A rival
    // whose lease has run empty is passed over, here and in OnThrow.
    for (const auto& ball : aiBalls) {
        if (!ball) continue;
        ShadowController::Instance()->Remove(&ball->VisibleTransform());
        BallPooling::Instance()->SetCloneBallValues(*ball);
        PrepareForRace(*ball);
    }
}

void MarbleRaceRoad::TakeRacer(Ball& ball) {
    Registry().SleepBalls(false);
    // Both input locks last until FinishRacer lifts them, kInputBackSeconds after the racer's
    // finish.
    Aim().DisableMovementInput();
    Aim().LockManuelInput();
    Hub().IndicatorHandler().SetCanShow(false);
    Registry().SetPlayerBall(&ball, false);
    playerBall = ball;
    // Leftover motion is cleared so that it does not pull against the tween to the start line.
    ball.Body().SetVelocity({});
    ball.Body().SetAngularVelocity({});
    tween::Move({this, Lease(ball)}, ball.transform, playerBallPoint->Position(), kToStartSeconds).OnComplete([this] {
        OnRacerAtStart();
    });
    Hub().CameraMovement().SetSecondaryTarget(*cameraPoint, false, false, 0);
    if (cameraResetTrigger) cameraResetTrigger->Target = ball.transform;
}

void MarbleRaceRoad::OnRacerAtStart() {
    // The move takes 1.1 seconds, in which the ball may have gone, so the lease is asked again.
    Ball* racer = playerBall.Get();
    if (!racer) return;
    racer->Body().SetVelocity({});
    racer->Body().SetAngularVelocity({});
    // The drag has to be saved before OnThrow, where PrepareForRace sets it to 0; OnExit puts
    // these values back.
    currentBallDrag = racer->Body().Drag();
    currentBallAngularDrag = racer->Body().AngularDrag();
    Registry().SetBallValues(*racer);
    Hub().IndicatorHandler().SetCanShow(true);
    Bus().Fire(E::OnMarbleRaceActivated{Ref(this)});
}

// Makes a ball ready for its impulse: at rest, held at its height, free to move and without drag
// to slow it. The protection set by SetDontDestroy is taken off again by FinishRacer or
// FinishAiBall.
void MarbleRaceRoad::PrepareForRace(Ball& ball) {
    ball.SetDontDestroy(true);
    ball.Body().SetVelocity({});
    ball.SetRigidbodyConstraints(Constraints::FreezePositionY);
    ball.SetIsKinematic(false);
    ball.Body().SetDrag(0);
    ball.Body().SetAngularDrag(0);
    Registry().SetBallValues(ball);
}

void MarbleRaceRoad::OnThrow(float speed) {
    Ball* racer = playerBall.Get();
    // A second throw event during the race is ignored, as it would push the racers again and reset
    // the speed.
    if (!racer || ballThrowed) return;
    std::vector<Ball*> racers{racer};
    for (const auto& ball : aiBalls) racers.push_back(ball.Get());
    Registry().RemoveAllBallsExcept(racers);
    Hub().CameraMovement().SetSecondaryTargetNull();
    Hub().Follower().SetForceTargetBall(*racer);

    const Vec3 forward = playerBallPoint->Forward();
    PrepareForRace(*racer);
    // Mainly the direction of this impulse lasts: from the next physics step on, OnPhysicsStep
    // sets the racer's speed to playerClampSpeed.
    racer->Body().AddForce(forward * speed, ForceMode::Impulse);
    for (const auto& ball : aiBalls) {
        if (!ball) continue;
        PrepareForRace(*ball);
        // Drawn separately for each rival, by default between 15 and 23, so the field spreads out.
        const float push = Random().Range(tuning.aiMinSpeed, tuning.aiMaxSpeed);
        ball->Body().AddForce(IntoOwnSpace(ball->transform, forward) * push, ForceMode::Impulse);
    }
    playerClampSpeed = speed;
    // Without a tap the speed begins to fall after tapDecreaseWait, as it does after a tap.
    RescheduleSpeedFall();
    crownTransform->gameObject.SetActive(true);
    if (crownBillboard) crownBillboard->StartBillboard();
    ballThrowed = true;
}

void MarbleRaceRoad::OnPhysicsStep() {
    if (!ballThrowed) return;
    if (Ball* racer = playerBall.Get()) {
        const Vec3 velocity = racer->Body().Velocity();
        const float speed = Length(velocity);
        // Keeps the direction and replaces the length, so it speeds the ball up as well as slowing
        // it: (3, 0, 4) at a clamp of 20 becomes (12, 0, 16). A ball almost at rest has no usable
        // direction and is set to zero, which also avoids dividing by nearly nothing.
        racer->Body().SetVelocity(speed < 1e-5f ? Vec3{} : velocity / speed * playerClampSpeed);
    }
    for (const auto& custom : customBalls) {
        if (custom) custom->UpdateCostumeMove(Registry().GetRotationAtDistance(custom->distance));
    }
}

void MarbleRaceRoad::OnLateUpdate() {
    if (!ballThrowed) return;
    if (const Ball* leader = Registry().GetFarthestBall())
        crownTransform->SetPosition(leader->transform.Position() + kUp * kCrownHeight);
}

void MarbleRaceRoad::OnTap() {
    // One tween at a time may write playerClampSpeed, so a running rise or fall is stopped first.
    playerSpeedIncreaseTween.Kill();
    // The step counts from the speed reached so far, not from the last target: a tap at 20 aims
    // for 21, and another when the tween is at 20.5 aims for 21.5. From 24.6 the sum 25.6 is held
    // to 25. CheckSpeeds guarantees the ordered bounds that std::clamp requires.
    const float target = std::clamp(playerClampSpeed + tuning.tapAddSpeed, tuning.throwSpeedMin, tuning.throwSpeedMax);
    playerSpeedIncreaseTween = tween::Value(this, playerClampSpeed, target, kTapTweenSeconds, [this](float now) {
                                   playerClampSpeed = now;
                               }).SetEase(Ease::Linear);
    RescheduleSpeedFall();
}

void MarbleRaceRoad::RescheduleSpeedFall() {
    // Dropping the pending run makes each tap restart the wait, so quick tapping holds the fall
    // off. The default wait of 0.06 seconds just outlasts the 0.05 second rise; a shorter one
    // would cut the rise off.
    clampSpeedDecreaseWaitRun.Abort();
    clampSpeedDecreaseWaitRun = Run::After(this, tuning.tapDecreaseWait, [this] { StartSpeedFall(); });
}

// From the highest speed the fall takes the whole duration, from halfway half of it.
void MarbleRaceRoad::StartSpeedFall() {
    playerSpeedIncreaseTween.Kill();
    // With the defaults, 17.5 has a share of 0.5 and falls for 0.675 seconds. The rate is thus the
    // same from any height, about 11 units a second each second. A speed below the lowest would
    // give a negative time, hence the floor.
    const float seconds = std::max(0.f, tuning.SpeedShare(playerClampSpeed) * tuning.tapDecreaseDuration);
    playerSpeedIncreaseTween = tween::Value(this, playerClampSpeed, tuning.throwSpeedMin, seconds, [this](float now) {
                                   playerClampSpeed = now;
                               }).SetEase(Ease::Linear);
}

void MarbleRaceRoad::OnExit(Collider& other) {
    Ball* ball = BallOf(other);
    if (!isActive || !ball || ball->IsCloneBall() || !IsRacer(*ball)) return;
    // The rivals get the racer's saved drag too, as their own is not recorded.
    ball->Body().SetDrag(currentBallDrag);
    ball->Body().SetAngularDrag(currentBallAngularDrag);
    // Both the prize and the reported result read exitedBallCount as the number of balls already
    // in, so this comes before the increment.
    ball == playerBall.Get() ? FinishRacer(*ball) : FinishAiBall(*ball);
    // The count does not yet include this ball: with three rivals the fourth finisher finds 3 here
    // and ends the race.
    if (exitedBallCount >= int(aiBalls.size())) isActive = false;
    ++exitedBallCount;
    // The crown goes with the first ball in, whichever it is; OnThrow alone shows it.
    crownTransform->gameObject.SetActive(false);
    Bus().Fire(E::OnChangeThrowAction{true});
    Bus().Fire<GameEvents::OnCloneRaised>();
}

void MarbleRaceRoad::FinishRacer(Ball& racer) {
    throwHeard.End();
    Run::After(this, kInputBackSeconds, [] {
        Aim().UnLockManuelInput();
        Aim().EnableMovementInput();
        Hub().CameraMovement().SetSecondaryTargetNull();
    });
    racer.Body().SetVelocity({});
    racer.Body().SetAngularVelocity({});
    racer.SetDontDestroy(false);
    Hub().Follower().ResetForceTarget();
    Bus().Fire<E::OnMarbleRaceDeactivated>();
    // Stops OnPhysicsStep from driving the ball on after its velocity was cleared above.
    ballThrowed = false;
    // A fall still waiting or running would go on changing playerClampSpeed after the finish.
    clampSpeedDecreaseWaitRun.Abort();
    playerSpeedIncreaseTween.Kill();
    // The prizes are the road's own balls again.
    Hub().Holders().Release(*this);
    ReleasePrizes();
    if (exitedBallCount == 0) {
        for (const auto& confetti : confettis) {
            if (!confetti) continue;
            confetti->gameObject.SetActive(true);
            confetti->Play();
        }
        Bus().Fire<E::OnMarbleRacePlayerFirstPlace>();
    }
    // Places are reported from 1: with two rivals in before the racer, the count is 2 and the
    // result 3.
    Analytics::SendEvent("marble_race_results", {{"result", exitedBallCount + 1}});
}

void MarbleRaceRoad::ReleasePrizes() {
    const Vec3 forward = ballSpawnPoint->Forward();
    // The direction is captured by value because the batch is moved into the pool together with
    // this function, which then applies it to the spawned balls.
    BallBatch batch{ballSpawnPoint->Position(), [forward](Ball& ball) {
                        launch::Along(forward)(ball);
                        ball.Body().SetMaxAngularVelocity(kPrizeMaxAngularVelocity);
                    }};
    batch.randomColor = true;
    batch.canPowerPunch = false;
    BallPooling::Instance()->SpawnBatch(PrizeFor(exitedBallCount), std::move(batch));
}

// The ball stops where it crossed and leaves the registry's list. Its lease stays in aiBalls,
// whose size OnExit needs to recognise the last finisher.
void MarbleRaceRoad::FinishAiBall(Ball& ball) {
    ball.Body().SetVelocity({});
    ball.Body().SetAngularVelocity({});
    ball.SetDontDestroy(false);
    Registry().RemoveBallFromList(&ball, false);
}

}  // namespace vorrkal
