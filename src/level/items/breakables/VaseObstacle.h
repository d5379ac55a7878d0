#pragma once

#include "level/items/breakables/FractureObstacle.h"

namespace vorrkal {

/// Bursts into balls of its own at the touch of any ball but a waiting one. With a `FractureObstacleAnimation` on its
/// object it breaks by that, and needs no pieces of its own.
class VaseObstacle : public Component, public ICustomData, public IBehaviourStopper {
public:
    int spawnAmount = 0;
    Ref<GameObject> originalObject, brokenObject;
    Ref<Collider> col;
    Ref<GameObject> insideBalls;  ///< For show, until the real ones come.
    BlownPieces pieces{.explosionForce = 0.5f};

    std::string GetData() const override;
    void SetData(const std::string& data) override;
    void Crash(Vec3 point, Ball& targetBall);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OpenBrokenPieces(Vec3 point) const;
    void CloseBrokenPieces() const { brokenObject->SetActive(false); }
    void CloseInsideBalls() const { insideBalls->SetActive(false); }
    void SpawnBalls(Ball& targetBall);

    Ref<FractureObstacleAnimation> fractureObstacleAnimation;
    bool isUsed = false;
};

}  // namespace vorrkal
