#pragma once

#include "session/balls/Ball.h"

namespace vorrkal {

/// A ball that shows a model, such as a car, which drives the way the ball moves instead of rolling with it.
class CustomBall : public Ball {
public:
    Ref<Transform> skin;
    Vec3 skinPositionOffset;         ///< Along the world's axes.
    Vec3 skinRotationOffset;         ///< Degrees, for a waiting ball.
    Ref<Transform> rotatiableChild;  ///< A part of the model that rolls about its X axis; it may be missing.
    float rotateSpeed = 10;          ///< Degrees for each unit of speed and second.

    Transform& Skin() const { return *skin; }
    bool UpdateSkin() const { return updateSkin; }
    /// Off, the model stays where it is.
    void SetUpdateSkin(bool update) { updateSkin = update; }

    Transform& VisibleTransform() override { return *skin; }
    void UpdateCostumeMove(Quat direction) override;
    void OnSpawn() override;
    void OnDespawn() override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void TakeSkinBack();

    Vec3 skinOriginalScale{1};
    bool updateSkin = true;
};

}  // namespace vorrkal
