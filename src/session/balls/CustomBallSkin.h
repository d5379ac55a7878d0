#pragma once

#include "session/balls/Ball.h"

namespace vorrkal {

/// Leads from the model of a costume ball, which may hang anywhere, back to its ball.
class CustomBallSkin : public Component {
public:
    Ref<Ball> ball;

    void SetBall(Ball& wearer) { ball = wearer; }
};

}  // namespace vorrkal
