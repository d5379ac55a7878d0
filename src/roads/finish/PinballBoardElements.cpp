/*
 * Moves the balls that meet multiplier walls, bumpers, pushers and tubes on the pinball board, and
 * sets off the sounds and animations that go with it. A hit on a multiplier wall runs from OnHit
 * through OnBallTriggered to SetDirectionalSpawn, which turns the ball and then spawns copies of
 * it. These go into a PinballSpawnedBalls list that walls under the same holder share, so a ball
 * made by one is not multiplied by another. Multiplier walls and plain bumpers work out their
 * sideways pull in SetData, so a part must stand in place under its parent before that call.
 */
#include "roads/finish/PinballBoardElements.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/WorldText.h"
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "services/remote/ConfigVars.h"
#include "session/Layers.h"
#include "session/balls/Ball.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/skins/SkinContainer.h"
#include "session/sound/SFXPlayer.h"

namespace vorrkal {
namespace {

constexpr float kTiny = 0.00001f;
constexpr float kTubeLift = 0.5f;
constexpr float kBumpAgainSeconds = 0.5f;

const ConfigVars& Vars() { return ConfigVars::Instance(); }
// Anything shorter than kTiny counts as having no direction, which avoids dividing by a length
// near zero; callers then add no push.
Vec3 NormalizedOrZero(Vec3 v) { return Length(v) < kTiny ? Vec3{} : Normalized(v); }

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

void PlayBump() {
    if (SFXPlayer* sounds = SFXPlayer::Instance()) sounds->PlayBump();
}

/// Stops the ball, kicks it, and keeps it within the board's speed.
void Kick(Ball& ball, Vec3 impulse) {
    // Clearing the velocity first means that the speed at which the ball came in has no say in how
    // it leaves.
    ball.body->SetVelocity({});
    ball.body->AddForce(impulse, ForceMode::Impulse);
    ball.body->SetVelocity(ClampLength(ball.body->Velocity(), Vars().pinball_ball_speed_clamp));
    PassThroughBallsForAWhile(ball);
}

/// The settings of a bumper: -1 is no pull towards the centre, and any other value, 0 included, adds it.
struct BumperData {
    float value = 0;
    void Fields(auto& f) { f("value", value); }
};

}  // namespace

// Only the sign of the local x matters: at x = 3 the result is the parent's left, at x = -2 its
// right. A part on the centre line gets the zero vector, and so no pull.
Vec3 TowardsCentre(const Transform& part) {
    const Vec3 right = part.Parent() ? part.Parent()->Right() : kRight;
    return NormalizedOrZero(right * -part.LocalPosition().x);
}

// Integer division pairs the indices: with a split size of 2, i = 0, 1, 2, 3 gives 2, -2, 4, -4.
// Offset 0 never occurs, since the ball that hit the wall is there.
float WallSplitOffset(int i) {
    const float offset = Vars().pinball_split_size * float(i / 2 + 1);
    return i % 2 ? -offset : offset;
}

void FreeOnBoard(Ball& ball) {
    ball.LockClampSpeed();
    ball.OnTriggerFree();
    ball.SetRigidbodyConstraints(Constraints::FreezePositionY);
    // After freeing it, which may choose a layer of its own.
    ball.gameObject.SetLayer(Vars().pinball_ball_collision ? layer::kPlayer : layer::kPinballBall);
}

void PassThroughBallsForAWhile(Ball& ball) {
    const float seconds = Vars().pinball_bounce_no_collision_duration;
    // A duration of 0 turns the feature off and leaves the ball on the layer it has.
    if (seconds == 0) return;
    ball.gameObject.SetLayer(layer::kPinballBall);
    tween::DelayedCall(Lease(ball), seconds, [&ball] { ball.gameObject.SetLayer(layer::kPlayer); });
}

// The multiplier wall

void WallMultiplierLevelEnd::SetData(const std::string& data) {
    extraForceDirection = TowardsCentre(transform);
    const auto read = ReadItemSettings<WallMultiplierData>(data);
    value = read.value;
    wallType = read.wallType;
    SetValues();
    // Where walls share a list, loading one of them empties it for all of them.
    SpawnedBalls().clear();
    triggeredBalls.clear();
}

std::string WallMultiplierLevelEnd::GetData() const { return ToJsonText(WallMultiplierData{value, wallType, true, 0}); }

void WallMultiplierLevelEnd::SetValues() {
    const bool adds = wallType == WallMultiplierType::Add;
    // The ball that hits counts as one of the multiplied balls, so x3 makes 2 new ones while +3
    // makes 3. With x1 the amount is 0, and OnHit then leaves the ball to the physics alone.
    spawnAmount = adds ? value : value - 1;
    if (wallText) wallText->text = (adds ? "+" : "x") + std::to_string(value);
}

void WallMultiplierLevelEnd::OnSpawn() {
    if (multiplyParticle) multiplyParticle->Stop();
    triggeredBalls.clear();
}

// Forgets a ball once it is closed at the level end. The lists identify balls by object, so one
// that is used again would otherwise still count as multiplied.
void WallMultiplierLevelEnd::OnEnable() {
    closed = Bus().Subscribe<GameEvents::OnBallClosedLevelEnd>(this, [this](const GameEvents::OnBallClosedLevelEnd& e) {
        if (!e.Ball) return;
        std::erase(triggeredBalls, e.Ball.Get());
        std::erase(SpawnedBalls(), e.Ball.Get());
    });
}

void WallMultiplierLevelEnd::OnDisable() { closed.End(); }

// Without a holder further up, the wall gets a list of its own, and then only its own balls are
// exempt from multiplying there.
std::vector<Lease<Ball>>& WallMultiplierLevelEnd::SpawnedBalls() {
    auto* shared = GetComponentInParent<PinballSpawnedBalls>();
    return (shared ? *shared : gameObject.GetOrAdd<PinballSpawnedBalls>()).balls;
}

// Runs on first contact and for as long as contact lasts, so a ball that stays against the wall is
// reflected again each time but multiplied only at the first hit. It is listed before the room is
// checked, so a hit on a full board uses up its turn too.
void WallMultiplierLevelEnd::OnHit(const Collision& collision) {
    Ball* ball = collision.gameObject.GetComponent<Ball>();
    if (spawnAmount < 1 || !ball) return;
    const bool spawn = !IsListed(triggeredBalls, *ball) && !IsListed(SpawnedBalls(), *ball);
    if (spawn) triggeredBalls.emplace_back(ball);
    const Vec3 away = ball->transform.Position() - collision.point;
    // An angle needs two directions; if either has no length, the pull keeps its sign.
    const bool measurable = SqrLength(away) * SqrLength(extraForceDirection) >= 1e-15f;
    const bool reverse = measurable && Angle(away, extraForceDirection) > Vars().extra_force_reverse_angle;
    OnBallTriggered(*ball, collision.point, spawn, reverse);
}

void WallMultiplierLevelEnd::OnBallTriggered(Ball& ball, Vec3 point, bool spawn, bool isReverseExtraForce) {
    // A new hit restarts the animation; two routines at once would switch the same bool against
    // each other.
    triggerRestoreCoroutine.Stop();
    triggerRestoreCoroutine = StartRoutine(HitRoutine());
    onCloneRaised.Emit();
    SetDirectionalSpawn(ball, point, spawn, isReverseExtraForce);
    if (multiplyParticle) multiplyParticle->Play();
}

// Beyond the board's own limit and the game's ceiling on live balls, a wall only reflects.
int WallMultiplierLevelEnd::RoomOnBoard(const std::vector<Lease<Ball>>& spawned) const {
    // The sizes become signed before the subtraction, so an overfull list gives a negative room
    // that the clamp turns into 0. With 597 balls listed, a spawn amount of 5 and enough room in
    // the pool, 3 are made and the shortfall is reported.
    const int room = int(PinballSpawnedBalls::kMostBalls) - int(spawned.size());
    const int made = std::clamp(std::min(room, BallPooling::Instance()->RoomForBalls()), 0, std::max(spawnAmount, 0));
    if (made < spawnAmount)
        ReportBadValue("balls of a board wall", fmt::format("{} would pass the limit", spawnAmount));
    return made;
}

void WallMultiplierLevelEnd::SetDirectionalSpawn(Ball& ball, Vec3 point, bool spawn, bool isReverseExtraForce) {
    const Vec3 away = NormalizedOrZero(ball.transform.Position() - point);
    const float pull = isReverseExtraForce ? -1.f : 1.f;
    const Vec3 velocity =
        away * Vars().pinball_balls_reflect_force + pull * extraForceDirection * Vars().pinball_balls_helper_force;
    // Replaces the incoming velocity, and has to come before the spawning, because the new balls
    // copy it. With a reflect force of 30 along z, a helper force of 5 and the centre towards -x,
    // the ball leaves at (-5, 0, 30), or at (5, 0, 30) when the pull is reversed.
    ball.body->SetVelocity(velocity);
    std::vector<Lease<Ball>>& spawned = SpawnedBalls();
    // Empty entries go first, as RoomOnBoard counts by the size of the list.
    std::erase_if(spawned, [](const Lease<Ball>& each) { return !each; });
    if (const int count = spawn ? RoomOnBoard(spawned) : 0; count > 0) {
        // Square to the direction of travel, so the new balls line up beside the ball and not in
        // its way.
        const Vec3 side = NormalizedOrZero(glm::cross(velocity, transform.Up()));
        SpawnWallMultiplierBallsAtPosition(ball, count, side, {}, spawned);
    }
    PassThroughBallsForAWhile(ball);
}

void WallMultiplierLevelEnd::SpawnWallMultiplierBallsAtPosition(Ball& ball, int count, Vec3 side,
                                                                const std::string& skinName,
                                                                std::vector<Lease<Ball>>& spawned) {
    SkinContainer& skins = SkinContainer::Instance();
    SkinValue* named = skinName.empty() ? nullptr : skins.GetSkinValueWithName(skinName);
    SkinValue& skin = named ? *named : skins.GetCurrentSkinValue();
    for (int i = 0; i < count; ++i) {
        // One sound for every five balls: 12 new balls play it 3 times, at i = 0, 5 and 10.
        if (i % 5 == 0) {
            if (SFXPlayer* sounds = SFXPlayer::Instance()) sounds->PlaySpawn();
        }
        const Vec3 at = ball.transform.Position() + side * WallSplitOffset(i);
        Ball& made = BallPooling::Instance()->SpawnBallAtPositionWithSkin(at, skin, true, Random().Rotation());
        FreeOnBoard(made);
        made.body->SetVelocity(ball.body->Velocity());
        made.body->SetAngularVelocity(ball.body->AngularVelocity());
        PassThroughBallsForAWhile(made);
        spawned.emplace_back(made);
        BallContainer::Instance().AddBall(made, false);
        BallContainer::Instance().SetBallValues(made);
        // Fired last, so that listeners meet a ball that already has its speed, its place in the
        // list and its entry in the container.
        Bus().Fire(GameEvents::OnBallSpawn{made, made.BallUniqueID(), &skin});
    }
}

Routine WallMultiplierLevelEnd::HitRoutine() {
    if (!animator) co_return;
    // The bool stays down for two physics steps so that the animator can notice the change;
    // lowering and raising it at once could go unseen.
    animator->SetBool("isTriggered", false);
    co_await NextPhysicsStep();
    co_await NextPhysicsStep();
    animator->SetBool("isTriggered", true);
    co_await Seconds(triggerRestoreWait);
    animator->SetBool("isTriggered", false);
}

// The bumpers

void BumperTrapLevelEnd::SetData(const std::string& data) {
    extraForceDirection = TowardsCentre(transform);
    if (model) defaultScale = model->LocalScale();
    IsExtraForceActive = ReadItemSettings<BumperData>(data).value != -1;
}

// Keeps only whether the pull is on: a value of 5 is written back as 0, which SetData reads the
// same way.
std::string BumperTrapLevelEnd::GetData() const { return ToJsonText(BumperData{IsExtraForceActive ? 0.f : -1.f}); }

void BumperTrapLevelEnd::OnSpawn() {
    scaleAnimSequence.Kill();
    colorAnimSequence.Kill();
}

void BumperTrapLevelEnd::OnEnable() {
    if (model) defaultScale = model->LocalScale();
}

void BumperTrapLevelEnd::OnCollisionEnter(const Collision& collision) {
    Ball* ball = BallOf(collision.collider);
    if (!ball) return;
    // Levelled after normalizing, so a slanted contact kicks less: (0, 0.6, 0.8) becomes (0, 0,
    // 0.8).
    const Vec3 away = Level(NormalizedOrZero(ball->transform.Position() - collision.point));
    Vec3 impulse = away * Vars().pinball_balls_reflect_force;
    if (IsExtraForceActive) impulse += extraForceDirection * Vars().pinball_balls_helper_force;
    Kick(*ball, impulse);
    Animate();
}

void BumperTrapLevelEnd::Animate() {
    if (model) {
        Transform& part = *model;
        // Each squash starts from the resting scale, so hits in quick succession do not add up. A
        // scale of 2 goes to 1.8, 2.1 and back to 2.
        part.SetLocalScale(defaultScale);
        scaleAnimSequence.Kill();
        if (IsAnimate) {
            scaleAnimSequence = tween::NewSequence(this)
                                    .Append(tween::Scale(this, part, defaultScale * 0.9f, 0.1f))
                                    .Append(tween::Scale(this, part, defaultScale * 1.05f, 0.1f))
                                    .Append(tween::Scale(this, part, defaultScale, 0.33f));
        }
    }
    colorAnimSequence.Kill();
    // A flash cut short may have stopped above 1, so the brightness returns to rest before the
    // next one.
    onFlash.Emit(1);
    const auto flash = [this](float brightness) { onFlash.Emit(brightness); };
    colorAnimSequence = tween::NewSequence(this)
                            .Append(tween::Value<float>(this, 1, 1.2f, 0.075f, flash))
                            .Append(tween::Value<float>(this, 1.2f, 1, 0.075f, flash));
}

void AnimatedBumperTrapLevelEnd::OnCollisionEnter(const Collision& collision) {
    Ball* ball = BallOf(collision.collider);
    if (!ball) return;
    Kick(*ball, Level(NormalizedOrZero(-collision.normal)) * Vars().pinball_balls_reflect_force);
    // Every hit kicks the ball; the flag holds back just the sound and the animation, until
    // kBumpAgainSeconds have passed.
    if (std::exchange(isUsed, true)) return;
    PlayBump();
    if (animator) animator->SetTrigger(animTriggerString);
    tween::DelayedCall(this, kBumpAgainSeconds, [this] { isUsed = false; });
}

// The pushers

void PinballAnimatedPusher::OnEnable() {
    if (!animatedPart) return;
    Transform& part = *animatedPart;
    sequence.Kill();
    part.SetLocalEulerAngles({0, defaultY, 0});
    // The second rotation goes to the angle already reached and so serves as the hold. With the
    // default durations a round takes 1 + 0.25 + 0.2 + 0.5 = 1.95 seconds.
    sequence = tween::NewSequence(this)
                   .Append(tween::LocalRotate(this, part, {0, targetY, 0}, upDuration).SetEase(upEase))
                   .Append(tween::LocalRotate(this, part, {0, targetY, 0}, waitOnTargetDuration).SetEase(upEase))
                   .Append(tween::LocalRotate(this, part, {0, defaultY, 0}, downDuration).SetEase(downEase))
                   .PrependInterval(waitOnLoopDuration);
    sequence.SetLoops(-1);
}

// The contact normal points from the ball into the pusher, so away from it is against the normal.
void PinballAnimatedPusher::OnCollisionEnter(const Collision& collision) {
    Ball* ball = BallOf(collision.collider);
    if (!ball) return;
    // Adds to the speed the ball has, unlike Kick, which stops it first. Normalizing after
    // levelling gives a slanted contact the full power.
    ball->body->AddForce(NormalizedOrZero(Level(-collision.normal)) * power, ForceMode::Impulse);
    if (std::exchange(isUsed, true) || !animatedPart) return;
    PlayBump();
    Transform& part = *animatedPart;
    // This is the resting scale, because isUsed lets no second punch start before the first has
    // completed and restored it.
    const Vec3 scale = part.LocalScale();
    tween::PunchScale(this, part, Vec3{1}, 0.5f, 3, 0.5f).OnComplete([this, &part, scale] {
        part.SetLocalScale(scale);
        isUsed = false;
    });
}

void PusherWall::OnCollisionEnter(const Collision& collision) {
    Ball* hit = BallOf(collision.collider);
    if (!hit) return;
    // Set before onPushed goes out, so its listeners can read which ball was pushed.
    ball = Lease(*hit);
    hit->body->AddForce(NormalizedOrZero(Level(-collision.normal)) * power, ForceMode::Impulse);
    onPushed.Emit();
}

// The tube

const std::vector<Vec3>& PinballTube::Path() {
    if (std::exchange(initialized, true)) return path;
    path.clear();
    for (const auto& point : tubePath) path.push_back(point->Position() + kUp * kTubeLift);
    return path;
}

void PinballTube::Carry(Ball& ball) {
    // The exit direction comes from the last two points, so a shorter path carries nothing.
    if (tubePath.size() < 2) return;
    // Physics must not push the ball or let it hit anything while the tween moves it.
    ball.SetIsKinematic(true);
    ball.ControlCollider(false);
    std::vector<Vec3> points{ball.transform.Position()};
    for (const Vec3 point : Path()) points.push_back(point);
    const Vec3 out = NormalizedOrZero(tubePath.back()->Position() - tubePath[tubePath.size() - 2]->Position());
    // A ball on the board keeps its height, so it comes out at the one it went in at.
    tween::Path(Lease(ball), ball.transform, points, moveDuration)
        .SetEase(Ease::Linear)
        .OnComplete([&ball, out, power = throwPower, height = ball.transform.Position().y] {
            ball.transform.SetPosition(WithY(ball.transform.Position(), height));
            // The body has to be dynamic again before it is given its exit velocity, since a
            // kinematic one is not driven by velocity.
            ball.SetIsKinematic(false);
            ball.ControlCollider(true);
            ball.body->SetVelocity(out * power);
        });
}

void PinballTubeTrigger::OnTriggerEnter(Collider& other) {
    if (Ball* ball = BallOf(other); ball && pinballTube) pinballTube->Carry(*ball);
}

}  // namespace vorrkal
