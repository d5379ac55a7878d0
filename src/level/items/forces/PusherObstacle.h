#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "level/data/ItemContracts.h"

namespace vorrkal {

struct PusherData {
    float PusherPower = 0;

    void Fields(auto& f) { f("PusherPower", PusherPower); }
};

/// Each ball that enters has it strike all the balls in its box, except waiting ones.
class PusherObstacle : public Component, public ICustomData {
public:
    float launchPower = 30;
    Ref<Animator> animator;  ///< With the state "Push".
    /// It strikes along this one's forward axis. The box that is struck does not turn with it, so make it square.
    Ref<BoxCollider> ballCollider;

    std::string GetData() const override;
    void SetData(const std::string& data) override;

private:
    void OnStart() override;
    void Push();
};

}  // namespace vorrkal
