#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// Decides how many logic frames to run before each picture, so that game time keeps up with the clock.
class FramePacer {
public:
    /// With more frames due than this the game slows down, rather than race through a stall unseen.
    static constexpr int kMostFramesPerDraw = 8;

    /// Takes the frames that have fallen due by `now`, in seconds since the start; the first is due at 0.
    int TakeDueFrames(double now) {
        const double due = std::max(std::floor(now * kRate) + 1 - taken, 0.0);
        taken += due;
        return int(std::min(due, double(kMostFramesPerDraw)));
    }
    double NextFrameTime() const { return taken / kRate; }

private:
    static constexpr double kRate = 60;
    double taken = 0;
};

}  // namespace engine
