#pragma once

#include "session/hub/BallHolder.h"

namespace vorrkal {

/// The spiral road, as the balls that appear while it holds the swarm see it: they are listed, it carries them, and
/// a pop's balls leave along its way out.
class ISpiralRoad : public IBallHolder {
public:
    virtual void AddBall(Ball& ball) = 0;
    /// The way out of it.
    virtual Vec3 GetForward() const = 0;

    HolderKind Kind() const override { return HolderKind::Spiral; }
    void Dress(Ball& ball) override;
    Joining Join(Ball& ball) override {
        AddBall(ball);
        return Joining::Listed;
    }
    std::optional<Vec3> PopDirection(const Transform&) const override { return GetForward(); }
    bool CarriesBalls() const override { return true; }

protected:
    ~ISpiralRoad() = default;
};

}  // namespace vorrkal
