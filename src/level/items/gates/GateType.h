#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "foundation/Engine.h"

namespace vorrkal {

class Ball;
class GateController;
class GateEffect;

/// Level files store these numbers. Any other acts as `SpreadShot`.
enum class GateType { Add, Multiply, MultipleShot, SpreadShot };

struct GateAssets {
    std::vector<TexturePtr> gateIcons;  ///< By `GateType`.
    TexturePtr randomGateIcon;
};

namespace GateTypeExtensions {
/// The mystery icon for a random gate, and for a type that has none of its own.
TexturePtr GetGateIcon(GateType gateType, const GateAssets& gateAssets, bool isRandom);
/// `gateValue` is the number on the gate.
std::unique_ptr<GateEffect> GetGateEffect(GateType gateType, int gateValue, Ball& targetBall, GateController& gate);
/// Real seconds from the first ball.
inline float GetGateCloseDelay(GateType gateType) { return gateType == GateType::Multiply ? 1.5f : 0; }
}  // namespace GateTypeExtensions

}  // namespace vorrkal
