#pragma once

#include "session/balls/Ball.h"

namespace vorrkal {

/// Pulls every ball that has once entered its object's trigger towards its centre, also after the ball has left.
class CenterVacuum : public Component {
public:
    float VacuumPower() const { return vacuumPower; }
    void SetPower(float power) { vacuumPower = power; }
    void Initialize() { canVacuum = true; }
    void DisableVacuum() { canVacuum = false; }
    void RemoveBall(const Ball& ball) { std::erase(enteredBalls, &ball); }

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnUpdate() override;

private:
    std::vector<Lease<Ball>> enteredBalls;
    float vacuumPower = 0;
    bool canVacuum = true;
};

}  // namespace vorrkal
