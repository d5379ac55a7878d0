/*
 * Carries balls through a pipe on moving carriers and lets a fresh burst out at its far end.
 * SetData must come before RefItems, which looks the pieces up by the loaded ids, and both before
 * OnStart, which joins the pieces' points into one path. The first ball that is no clone sets the
 * carriers off; more are taken in until the intake closes, and spawners touched on the way add
 * others. When the first carrier arrives, Release shrinks the carried balls and asks the pool for
 * new ones, whose arrival gives back the controls and the camera.
 */
#include "roads/pipe/PipeController.h"

#include "foundation/events/GameEvents.h"
#include "foundation/log/TamberLogger.h"
#include "level/data/ItemSettings.h"
#include "level/loader/LevelEditorItem.h"
#include "level/triggers/BallTrigger.h"
#include "session/Layers.h"
#include "session/balls/BallBatch.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/balls/CustomBall.h"
#include "session/camera/CameraMovement.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"
#include "session/throwing/Thrower.h"

namespace vorrkal {
namespace {

constexpr float kCarriedFov = 80, kFovSeconds = 1;
// Scales the path time into the thrower's fail timer: a path of 3 seconds gives 30.
constexpr float kFailTimerFactor = 10;
constexpr float kTakeInSeconds = 0.1f, kSpawnedMoveSeconds = 0.5f, kShrinkSeconds = 0.25f;
constexpr float kViewBackSeconds = 1;
constexpr float kJiggleSeconds = 0.25f;

MovementController& Aim() { return Hub().MovementController(); }

/// Back and forth for ever by a small random offset.
void Jiggle(Ball& ball) {
    const Vec3 offset{Random().Range(0.1f, 0.2f), Random().Range(0.15f, 0.3f), Random().Range(0.1f, 0.2f)};
    const Lease<Ball> lease(ball);
    // The end point is worked out from the local position at this moment, so MoveToCarrier calls
    // this only once the ball has reached its place.
    tween::LocalMove(lease, ball.transform, ball.transform.LocalPosition() + offset, kJiggleSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
}

/// Out of play but still touching the spawners, with its costume at its centre.
void Carry(Ball& ball) {
    // DisableAll comes first, so that the collider ends up switched on.
    ball.DisableAll();
    ball.ControlCollider(true);
    if (auto* custom = dynamic_cast<CustomBall*>(&ball)) {
        custom->SetUpdateSkin(false);
        custom->Skin().SetParent(ball.transform);
        custom->Skin().SetLocalPosition({});
    }
}

}  // namespace

void PipeBallSpawner::OnTriggerEnter(Collider& other) {
    Ball* ball = BallOf(other);
    if (triggered || !ball || ball->gameObject.Layer() != layer::kThrowBall || !pipeController) return;
    // Set before the spawning, so that a second ball touching the same spawner adds nothing.
    triggered = true;
    gameObject.SetActive(false);
    pipeController->SpawnPipeBalls(*this);
}

// Lays the live values over the loaded settings. The piece ids stay as they were loaded; GetData
// replaces them, and SetData uses the whole as its defaults.
PipeData PipeController::CurrentData() const {
    PipeData data = pipeData;
    data.PipeTime = pathTime;
    data.PipeMultiplier = multiplier;
    data.PipeExitRotation = exitPiece->transform.Rotation();
    data.PipeExitLocalScale = exitPiece->transform.LocalScale();
    data.ThrowDirection = throwDirection->Rotation();
    data.BallSpawnerCount = ballSpawnerCount;
    return data;
}

std::string PipeController::GetData() const {
    PipeData data = CurrentData();
    data.PipePieceUIDs.clear();
    // The first piece and the exit belong to the pipe itself and are not saved: of 4 pieces, those
    // at 1 and 2 are. Writing `i + 1 <` keeps an empty list from wrapping below zero.
    for (size_t i = 1; i + 1 < pipePieces.size(); ++i) {
        if (const auto* item = pipePieces[i] ? pipePieces[i]->gameObject.GetComponent<LevelEditorItem>() : nullptr)
            data.PipePieceUIDs.push_back(item->UID);
    }
    return ToJsonText(data);
}

void PipeController::SetData(const std::string& text) {
    // Taken before `pipeData` is overwritten, as the fallback below needs the old numbers.
    const PipeData defaults = CurrentData();
    pipeData = ReadItemSettings(text, defaults);
    // The negated test also catches a time that is not a number. One bad value puts all three
    // numbers back, while the rotations, the scale and the piece ids are still taken from the
    // text.
    if (!(pipeData.PipeTime > 0) || pipeData.PipeMultiplier < 0 || pipeData.BallSpawnerCount < 0) {
        TamberLogger::Log(fmt::format("pipe: settings out of range, keeping the template's: {}", text),
                          LogEnvironment::Development, LogType::Warning);
        pipeData.PipeTime = defaults.PipeTime;
        pipeData.PipeMultiplier = defaults.PipeMultiplier;
        pipeData.BallSpawnerCount = defaults.BallSpawnerCount;
    }
    pathTime = pipeData.PipeTime;
    multiplier = pipeData.PipeMultiplier;
    ballSpawnerCount = pipeData.BallSpawnerCount;
    multiplierText->text = fmt::format("x{}", multiplier);
    // A mirrored pipe keeps its text readable.
    multiplierText->transform.SetLocalScale({transform.LocalScale().x < 0 ? -1.f : 1.f, 1, 1});
    exitPiece->transform.SetRotation(pipeData.PipeExitRotation);
    exitPiece->transform.SetLocalScale(pipeData.PipeExitLocalScale);
    throwDirection->SetRotation(pipeData.ThrowDirection);
}

void PipeController::RefItems(const std::vector<Lease<LevelEditorItem>>& items,
                              const std::vector<Ref<LevelEditorPreset>>&) {
    FindPieces(items);
}

void PipeController::FindPieces(const std::vector<Lease<LevelEditorItem>>& items) {
    // Keeps only the pipe's own first piece, so a second call does not add the others and the exit
    // twice.
    pipePieces.resize(std::min<size_t>(pipePieces.size(), 1));
    // The order of the ids becomes the order of the path; an id without a piece is logged and left
    // out.
    for (const int64_t uid : pipeData.PipePieceUIDs) {
        const auto found = std::ranges::find_if(items, [uid](const auto& item) { return item && item->UID == uid; });
        PipePiece* piece = found == items.end() ? nullptr : (*found)->gameObject.GetComponent<PipePiece>();
        if (!piece) {
            TamberLogger::Log(fmt::format("pipe: no pipe piece with uid {}", uid), LogEnvironment::Development);
            continue;
        }
        piece->transform.SetParent(transform);
        // With a local scale of 1 the piece follows the pipe's own scale, mirroring included.
        piece->transform.SetLocalScale(Vec3{1});
        pipePieces.emplace_back(*piece);
    }
    // The exit moves to the end of the last piece before it is appended; afterwards `back()` would
    // be the exit itself.
    if (!pipePieces.empty() && pipePieces.back())
        exitPiece->transform.SetPosition(pipePieces.back()->EndPoint().Position());
    pipePieces.emplace_back(*exitPiece);
}

int PipeController::CarrierCount(int index) const {
    const auto found = capacity.find(index);
    return found == capacity.end() ? 0 : found->second;
}

void PipeController::OnStart() {
    // A pipe that the loader did not assemble still runs from its mouth to its exit.
    if (std::ranges::find(pipePieces, Ref<PipePiece>(*exitPiece)) == pipePieces.end())
        pipePieces.emplace_back(*exitPiece);
    pathPoints.clear();
    for (const auto& piece : pipePieces) {
        if (!piece) continue;
        for (const auto& point : piece->pathPoints) pathPoints.push_back(point->Position());
    }
    capacity.clear();
    for (int i = 0; i < int(ballParents.size()); ++i) capacity[i] = 0;
    // Comes last because the spawners are put on points of the finished path.
    PlaceSpawners();
}

void PipeController::OnUpdate() {
    if (!started || released) return;
    // A carrier first seen now has not moved yet.
    for (size_t i = lastCarrierPositions.size(); i < ballParents.size(); ++i)
        lastCarrierPositions.push_back(ballParents[i]->Position());
    for (size_t i = 0; i < ballParents.size(); ++i) {
        const Vec3 now = ballParents[i]->Position();
        // The first carrier is never turned. For the others a step of a thousandth or less gives
        // no usable direction, so a carrier still waiting for its delay keeps its rotation.
        if (const Vec3 step = now - lastCarrierPositions[i]; i > 0 && Length(step) > 1e-3f)
            ballParents[i]->SetRotation(LookRotation(step));
        lastCarrierPositions[i] = now;
    }
}

void PipeController::PlaceSpawners() {
    if (ballSpawnerCount <= 0 || !spawnerTemplate) return;
    // Splits the path into equal runs with one spawner at a random point of each. With 20 points
    // and 4 spawners a run is 5 points, and the picks come from 2 to 4, 5 to 9, 10 to 14 and 15 to
    // 19; the first run skips the two points at the mouth. With fewer points than spawners the run
    // is 0 and none is placed.
    const int run = int(pathPoints.size()) / ballSpawnerCount;
    for (int i = 0; i < ballSpawnerCount; ++i) {
        const int first = i == 0 ? std::min(2, run - 1) : i * run, end = (i + 1) * run;
        if (first < 0 || first >= end) continue;
        const Vec3 at = pathPoints[size_t(Random().Range(first, end))];
        GameObject& spawner = spawnerTemplate.Instantiate(at, Quat{}, &transform);
        // A spawner without this link ignores the balls that touch it.
        if (auto* trigger = spawner.GetComponent<PipeBallSpawner>()) trigger->pipeController = *this;
    }
}

void PipeController::OnTriggerEnter(Collider& other) {
    Ball* ball = BallOf(other);
    if (!ball || ball->IsCloneBall() || !takeBall) return;
    if (!std::exchange(started, true)) StartCarrying();
    TakeIn(*ball);
}

void PipeController::StartCarrying() {
    // At least 1, so that an empty path does not divide by zero below.
    const float count = float(std::max<size_t>(pathPoints.size(), 1));
    for (size_t i = 0; i < ballParents.size(); ++i) {
        Transform& carrier = *ballParents[i];
        Tween path = tween::Path(this, carrier, pathPoints, pathTime, PathType::CatmullRom)
                         .SetEase(Ease::Linear)
                         .SetDelay(pathTime / count * 0.5f * float(i) + 0.15f);
        // The first carrier starts earliest, so the release comes while those behind it are still
        // on their way.
        if (i == 0) path.OnComplete([this] { Release(); });
    }
    tween::DelayedCall(this, kIntakeSeconds, [this] { CloseIntake(); });
    Bus().Fire<GameEvents::OnCloneRaised>();
    GameStatusHandler& hub = Hub();
    // Held until Release lets go, after the carried balls have been replaced in the count.
    hub.Holders().Hold(*this);
    hub.CameraMovement().SetFOV(kCarriedFov, kFovSeconds, Ease::InOutSine);
    Aim().DisableMovementInput();
    Aim().LockManuelInput();
    hub.Thrower().SetFailTimer(pathTime * kFailTimerFactor);
    if (!ballParents.empty()) hub.CameraMovement().SetTarget(*ballParents.front());
}

void PipeController::CloseIntake() {
    // From here on the trigger refuses late balls, while those already on a carrier travel on.
    takeBall = false;
    if (vacuumObject) vacuumObject->SetActive(false);
    for (const auto& ball : BallContainer::Instance().Balls()) {
        if (ball) ball->Sleep();
    }
}

void PipeController::TakeIn(Ball& ball) {
    // A ball that touches the mouth again is not taken in or counted twice.
    if (std::ranges::find(enteredBalls, Lease<Ball>(ball)) != enteredBalls.end()) return;
    enteredBalls.emplace_back(ball);
    ball.RemoveFromList(false);
    Carry(ball);
    if (ballParents.empty()) return;
    // The parent is chosen before NextCarrierPoint, which may move the index on, so the ball rides
    // on the carrier that counts it.
    ball.transform.SetParent(*ballParents[size_t(currentBallParentIndex)]);
    MoveToCarrier(ball, NextCarrierPoint(), kTakeInSeconds);
}

// Counts a ball on the current carrier and gives it a random place within the carrier's radius.
// With a capacity of 3, the third ball moves the index to the next carrier. Once all are full,
// each further ball moves it on by one, so the surplus is spread in turn. Callers must make sure
// that there is a carrier, or the remainder would divide by zero.
Vec3 PipeController::NextCarrierPoint() {
    if (++capacity[currentBallParentIndex] >= ballParentMaxCapacity)
        currentBallParentIndex = (currentBallParentIndex + 1) % int(ballParents.size());
    return Random().InsideUnitSphere() * kCarrierRadius;
}

void PipeController::MoveToCarrier(Ball& ball, Vec3 localPoint, float seconds) {
    const Lease<Ball> lease(ball);
    // The lease is checked on arrival because the ball may be gone by then.
    tween::LocalMove(lease, ball.transform, localPoint, seconds).SetEase(Ease::Linear).OnComplete([lease] {
        if (lease) Jiggle(*lease);
    });
}

void PipeController::SpawnPipeBalls(PipeBallSpawner& spawner) {
    if (ballSpawnerCount <= 0 || ballParents.empty()) return;
    // Each spawner gives an equal whole share: a release of 10 over 3 spawners gives 3 each, and
    // the odd one is not spawned here.
    const int count = ReleaseCount() / ballSpawnerCount;
    for (Ball* ball : BallPooling::Instance()->SpawnOnlyBalls(count, true)) {
        ball->transform.SetPosition(spawner.transform.Position());
        Carry(*ball);
        const Vec3 point = NextCarrierPoint();
        ball->transform.SetParent(*ballParents[size_t(currentBallParentIndex)]);
        MoveToCarrier(*ball, point, kSpawnedMoveSeconds);
        // Listed so that Release shrinks it together with the balls that entered.
        spawnedPipeBalls.emplace_back(*ball);
    }
}

void PipeController::Release() {
    if (std::exchange(released, true)) return;
    for (const auto* list : {&enteredBalls, &spawnedPipeBalls}) {
        for (const auto& ball : *list) {
            // The carried balls only shrink away; those that come out are spawned anew below.
            if (ball) tween::Scale(ball, ball->transform, 0.f, kShrinkSeconds).SetEase(Ease::Linear);
        }
    }
    const int count = BurstSize(ReleaseCount()).Punched().balls;
    Bus().Fire(GameEvents::OnBallCountUpdate{count, count});
    // The released balls are the road's own again.
    Hub().Holders().Release(*this);
    if (count <= 0) {
        // Nothing comes out: give the player the controls back, and let the empty road decide.
        RestoreView(0);
        BallContainer::Instance().WatchEmptyRoad();
    } else {
        BallPooling::Instance()->SpawnBallsAtPosition(count, throwDirection->Position(), throwDirection->Forward(),
                                                      true, true, [pipe = Ref(this)](const BallBatch::Balls& balls) {
                                                          // The pipe is tested first, as it may be gone when
                                                          // the balls arrive.
                                                          if (pipe) pipe->OnReleased(balls);
                                                      });
    }
    Bus().Fire(GameEvents::OnComboCounterUpdate{count});
}

void PipeController::OnReleased(const BallBatch::Balls& balls) {
    if (!balls.empty() && balls.front()) BallContainer::Instance().SetFarhestBall(*balls.front());
    // Runs even when no ball came, since otherwise the controls locked in StartCarrying would stay
    // locked.
    RestoreView(kViewBackSeconds);
}

// Undoes what StartCarrying did to the input, the field of view and the camera target: with no
// delay when nothing comes out, otherwise a second after the balls arrive.
void PipeController::RestoreView(float delay) {
    tween::DelayedCall(this, delay, [] {
        GameStatusHandler& hub = Hub();
        Aim().UnLockManuelInput();
        Aim().EnableMovementInput();
        hub.CameraMovement().SetOriginalFOV(kFovSeconds, Ease::InOutSine);
        hub.CameraMovement().SetTarget(hub.Follower().CameraTarget());
        // The watch may have ended while the aim was off; the balls that came out are watched as after a pop.
        hub.Thrower().ResumeWatch();
    });
}

}  // namespace vorrkal
