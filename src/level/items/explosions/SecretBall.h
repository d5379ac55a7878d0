#pragma once

#include <array>

#include "level/data/ItemContracts.h"
#include "level/data/ObstacleItem.h"

namespace vorrkal {

class CloneBall;
class MultiplierBall;
class SpecialBall;

enum class SecretBallType { NormalBall = 0, SpecialBall = 1, MultiBall = 2 };

struct SecretBallData {
    int BallType = 0;                                 ///< A `SecretBallType`; any other number is the multiplier ball.
    std::string SpecialBallData, MultiplierBallData;  ///< The settings texts of those two.
    void Fields(auto& f) {
        f("BallType", BallType)("SpecialBallData", SpecialBallData)("MultiplierBallData", MultiplierBallData);
    }
};

/// A disguised ball that shows what it is when the first moving ball comes near: a waiting ball, a special ball or a
/// multiplier ball, which then does its own job.
class SecretBall : public ObstacleItem, public ICustomData {
public:
    // The three hidden children, each a whole item.
    Ref<CloneBall> cloneBall;
    Ref<SpecialBall> specialBall;
    Ref<MultiplierBall> multiplierBall;
    std::vector<Ref<GameObject>> disableModels;  ///< The disguise.

    std::string GetData() const override;
    /// An empty text makes it a waiting ball, with a log line.
    void SetData(const std::string& data) override;
    /// The child it turns into.
    GameObject& GetCurrentBall() const;
    bool IsUsed() const { return isUsed; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    std::array<GameObject*, 3> Balls() const;

    int ballType = int(SecretBallType::NormalBall);
    bool isUsed = false;
};

}  // namespace vorrkal
