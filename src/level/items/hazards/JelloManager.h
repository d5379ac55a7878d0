#pragma once

#include "engine/core/Template.h"
#include "level/data/ItemContracts.h"
#include "level/triggers/BallTrigger.h"

namespace vorrkal {

/// Turns balls to jelly. The first makes the next throw a spread throw.
class JelloManager : public BallTrigger, public ICustomData {
public:
    static constexpr float kDefaultSpread = 25.5f;

    float spreadAmount = kDefaultSpread;  ///< Degrees.
    Template jelloParticle;               ///< Pooled; it must go back by itself.

    std::string GetData() const override;
    void SetData(const std::string& data) override;
    void SpawnParticle(const Transform& at) const;

private:
    void OnCreate() override;
    void OnTriggerBall(Ball& ball) override;

    float speedLimit = 0;
    bool speedLimitActive = false;
    bool isActivated = false;
};

}  // namespace vorrkal
