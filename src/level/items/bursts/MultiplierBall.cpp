/*
 * Shows a multiplier that swings through a list of steps, and turns its value at the moment of a
 * hit into a burst of balls. `OnStart` builds the looping sequence from `multipliers`, so the
 * settings have to be in by then. The sequence tweens `multiplierValue`, which the physics step
 * prints as text, until a collision kills it and `SpawnBalls` uses the value it stopped at.
 */
#include "level/items/bursts/MultiplierBall.h"

#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "services/analytics/Quillbex.h"
#include "session/balls/BallPooling.h"
#include "session/effects/CameraBillboard.h"
#include "session/levels/LevelSystem.h"

namespace vorrkal {

void MultiplierBall::SetData(const std::string& data) {
    const auto settings = ReadItemSettings(data, MultiplierBallData{{}, ballCount, spawnPoint->Forward()});
    SetMultipliers(settings);
    ballCount = settings.ballCount;
    spawnPoint->SetRotation(LookRotation(settings.SpawnPointForward));
}

std::string MultiplierBall::GetData() const {
    return ToJsonText(MultiplierBallData{multipliers, ballCount, spawnPoint->Forward()});
}

void MultiplierBall::SetMultipliers(const MultiplierBallData& data) {
    // Entries are matched by index up to the shorter list, and colours stay the item's own. With
    // three entries here and two in the data, the third is left as it was; a fourth in the data
    // would be ignored.
    for (size_t i = 0; i < std::min(multipliers.size(), data.ballMultipliers.size()); ++i) {
        const Color ownColor = multipliers[i].Color;
        multipliers[i] = data.ballMultipliers[i];
        multipliers[i].Color = ownColor;
    }
}

void MultiplierBall::OnStart() {
    StartChangeSequence();
    for (const auto& billboard : billboards) {
        billboard->Initialize(Camera::Main());
        billboard->StartBillboard();
    }
}

void MultiplierBall::StartChangeSequence() {
    // Needs at least one entry, as `at` throws on an empty list.
    const BallMultiplier& first = multipliers.at(0);
    modelParent->SetLocalScale(first.Size);
    ballRenderer->OwnMaterial().color = first.Color;
    multiplierValue = first.Value;
    UpdateText();
    multiplierText->transform.SetLocalPosition(WithY(multiplierText->transform.LocalPosition(), first.Size));

    changeSequence = tween::NewSequence(this);
    const int last = int(multipliers.size()) - 1;
    // Goes up the list and back down without repeating the ends: four entries give 1, 2, 3, 2, 1,
    // 0. Ending on 0 brings back the starting look, so the loop restarts without a jump; a single
    // entry adds no step.
    for (int visit = 1; visit <= 2 * last; ++visit) AppendStep(multipliers[size_t(last - std::abs(last - visit))]);
    changeSequence.SetLoops(-1);
}

void MultiplierBall::AppendStep(const BallMultiplier& step) {
    const Tween tint = tween::To<Color>(
        this, [this] { return ballRenderer->OwnMaterial().color; },
        [this](Color now) { ballRenderer->OwnMaterial().color = now; }, step.Color, step.Duration);
    // The joined changes run alongside this scaling, so the pause at the end begins once the whole
    // step is done.
    changeSequence.Append(tween::Scale(this, *modelParent, step.Size, step.Duration).SetEase(step.Ease));
    for (const Tween& change :
         {tween::LocalMove(this, multiplierText->transform, tween::Y, step.Size, step.Duration),
          tween::Field(this, *this, &MultiplierBall::multiplierValue, step.Value, step.Duration), tint})
        changeSequence.Join(change.SetEase(step.Ease));
    changeSequence.AppendInterval(step.WaitTime);
}

void MultiplierBall::OnPhysicsStep() {
    if (!isUsed) UpdateText();
}

void MultiplierBall::UpdateText() { multiplierText->text = "x" + FormatFixed(multiplierValue, 1); }

void MultiplierBall::OnCollisionEnter(const Collision& collision) {
    Ball* ball = collision.collider.GetComponent<Ball>();
    if (!ball || ball->IsCloneBall() || std::exchange(isUsed, true)) return;
    SpawnBalls(*ball);
    // Read after the sequence is killed, so the reported value is the one the burst used.
    Quillbex::Event("multiplier_ball_hit", LevelSystem::GetLevelIndex(),
                    Params::New().Set("multiplier", double(multiplierValue)));
}

void MultiplierBall::SpawnBalls(Ball& targetBall) {
    Bus().Fire(GameEvents::OnTaskProgressed{TaskType::Hit_X_Speacial_Ball, 1});
    changeSequence.Kill();
    Bus().Fire<GameEvents::OnCloneRaised>();
    ShowBurst();
    // Rounded up from the exact value, not the one-decimal text: 2.04 shows as x2.0, yet with a
    // `ballCount` of 10 it gives 20.4 and so 21 balls before `Punched`.
    BallPooling::Instance()->Burst(BurstSize(CeilToInt(multiplierValue * float(ballCount))).Punched(),
                                   {.position = WithY(transform.Position(), targetBall.GetDownPosition()),
                                    .launch = launch::Along(spawnPoint->Forward()),
                                    .randomColor = true});
}

void MultiplierBall::ShowBurst() {
    constexpr float kEffectScale = 1.5f, kEffectSeconds = 5;
    nukeEffect->transform.SetPosition(modelParent->Child(0).Position() + kUp);
    nukeEffect->transform.SetLocalScale(kEffectScale);
    nukeEffect->SetActive(true);
    tween::DelayedCall(this, kEffectSeconds, [this] { gameObject.SetActive(false); });
    modelParent->gameObject.SetActive(false);
    multiplierText->gameObject.SetActive(false);
    onBurst.Emit();
}

}  // namespace vorrkal
