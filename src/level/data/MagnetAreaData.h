#pragma once

namespace vorrkal {

struct MagnetAreaData {
    static constexpr float kRemote = -1;  ///< Stands for the remote value.

    float MagnetTime = kRemote;   ///< Seconds.
    float MagnetRange = kRemote;  ///< Units around the leading ball.
    float MagnetPower = kRemote;

    void Fields(auto& f) { f("MagnetTime", MagnetTime)("MagnetRange", MagnetRange)("MagnetPower", MagnetPower); }
};

}  // namespace vorrkal
