#pragma once

#include <optional>

#include "engine/core/Subject.h"
#include "level/data/BehaviourData.h"

namespace vorrkal {

/// Plays the motions that a level gives to an item or a preset group.
class BehaviourController : public Component {
public:
    /// Starts the `OnEnable` behaviours at once.
    void SetData(const BehaviourData& newData);
    const BehaviourData& GetData() const { return data; }
    /// Ends whatever is playing, and starts the behaviours of that type from the present pose.
    void TriggerBehaviour(TriggerType triggerType);
    void PauseBehaviour();
    /// The object stays where the motion left it.
    void ClearBehaviour();

    void BackupTransform();
    /// Back to the pose of the last start; a group's members too.
    void RestoreTransform();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnDisable() override { ClearBehaviour(); }
    template <class Behaviour>
    void Start(const std::vector<Behaviour>& behaviours, TriggerType triggerType);
    void OnStepCompleted(Sequence sequence, int loopCount);

    BehaviourData data;
    std::vector<Sequence> sequences;
    std::optional<Pose> backup;
};

/// Pauses a controller when the `IBehaviourStopper` on its own object is used up.
class CustomBehaviourController : public Component {
public:
    Ref<BehaviourController> behaviourController;

    void StopBehaviour() { behaviourController->PauseBehaviour(); }

private:
    void OnEnable() override;
    void OnDisable() override { stopNotice.End(); }

    Subscription stopNotice;
};

}  // namespace vorrkal
