#pragma once

namespace vorrkal {

struct MagnetAreaData {
    float MagnetTime = 0;   ///< Seconds.
    float MagnetRange = 0;  ///< Units around the leading ball.
    float MagnetPower = 0;
};

}  // namespace vorrkal
