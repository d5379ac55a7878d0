/*
 * Turns behaviour data into sequences that move, turn and scale the object. Each trigger ends what
 * was playing, saves the pose, then starts the matching position, rotation and scale behaviours in
 * that order. The sequences list holds what Pause and Clear act on; a sequence appended or joined
 * to another is reached through that one. A second component pauses a controller when its stopper
 * gives notice.
 */
#include "level/behaviours/BehaviourController.h"

#include "level/data/ItemContracts.h"
#include "level/loader/LevelEditorItem.h"
#include "level/loader/LevelEditorPreset.h"

namespace vorrkal {

void BehaviourController::SetData(const BehaviourData& newData) {
    data = newData;
    TriggerBehaviour(TriggerType::OnEnable);
}

void BehaviourController::TriggerBehaviour(TriggerType triggerType) {
    // The pose is saved before the new sequences can change it. Triggering in mid-motion therefore
    // makes that halfway pose the one RestoreTransform returns to.
    ClearBehaviour();
    BackupTransform();
    Start(data.positionBehaviours, triggerType);
    Start(data.rotationBehaviours, triggerType);
    Start(data.scaleBehaviours, triggerType);
}

template <class Behaviour>
void BehaviourController::Start(const std::vector<Behaviour>& behaviours, TriggerType triggerType) {
    constexpr bool kIsRoute = std::is_same_v<Behaviour, PositionBehaviour>;
    Sequence first;
    for (const Behaviour& behaviour : behaviours) {
        if (behaviour.triggerType != triggerType) continue;
        const Sequence sequence = behaviour.GetBehaviourSequence(transform);
        if (!sequence.IsActive()) continue;
        // The first active sequence of each kind leads. Of three matches, appendExtraElements
        // plays all in turn inside the first; otherwise positions run as three separate sequences,
        // while rotations and scales are joined to the first.
        if (!first.IsActive()) {
            sequences.push_back(first = sequence);
            // Only the leading position sequence reports its steps, so extra routes cause no
            // further notices.
            if (kIsRoute)
                first.OnStepComplete([this, first, loops = behaviour.LoopCount] { OnStepCompleted(first, loops); });
        } else if (data.appendExtraElements) {
            first.Append(sequence);
        } else if (kIsRoute) {
            sequences.push_back(sequence);
        } else {
            first.Join(sequence);
        }
    }
}

void BehaviourController::OnStepCompleted(Sequence sequence, int loopCount) {
    // A negative count means endless loops. With a count of 3, completed counts of 1 and 2 are
    // passed on, and 3 is not.
    const bool loopsAgain = loopCount < 0 || (sequence.IsActive() && sequence.CompletedLoops() < loopCount);
    if (auto* item = GetComponent<LevelEditorItem>(); item && loopsAgain) item->OnBehaviourStepCompleted();
}

void BehaviourController::PauseBehaviour() {
    for (const Sequence& sequence : sequences) sequence.Pause();
}

void BehaviourController::ClearBehaviour() {
    for (const Sequence& sequence : sequences) sequence.Kill();
    sequences.clear();
}

void BehaviourController::BackupTransform() {
    backup = {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

void BehaviourController::RestoreTransform() {
    // Without a saved pose the object stays put, but a group still restores its members.
    if (backup) {
        transform.SetPose(backup->position, backup->rotation);
        transform.SetLocalScale(backup->scale);
    }
    if (!GetComponent<LevelEditorPreset>()) return;
    for (BehaviourController* member : GetComponentsInChildren<BehaviourController>()) {
        // Skipping presets also keeps this controller, whose own object is one, from calling
        // itself without end.
        if (!member->GetComponent<LevelEditorPreset>()) member->RestoreTransform();
    }
}

void CustomBehaviourController::OnEnable() {
    // OnDisable ends this subscription, so enabling again does not leave two.
    if (auto* stopper = GetComponent<IBehaviourStopper>())
        stopNotice = stopper->OnStopBehaviour.Subscribe(this, [this] { StopBehaviour(); });
}

}  // namespace vorrkal
